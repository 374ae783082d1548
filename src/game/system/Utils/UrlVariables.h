#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// Names and values to send, in their order.
using UrlQuery = std::vector<std::pair<std::string, std::string>>;
/// Those that a server has sent.
using UrlVariables = std::map<std::string, std::string>;

/// Percent-encoded "name=value&…".
std::string encodeUrlVariables(const UrlQuery& query);
std::string httpsUrl(const std::string& host, const std::string& path, const UrlQuery& query = {});

/// Reads a reply of "name=value&…". Empty pairs are skipped. Throws `std::runtime_error` for a pair without
/// "=", and for a reply so long that `ApiHelper` has cut it short.
UrlVariables decodeUrlVariables(std::string_view text);

/// As much of a reply as belongs in a log line.
std::string excerptOf(std::string_view reply);

}  // namespace game
