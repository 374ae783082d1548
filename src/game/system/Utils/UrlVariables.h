#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

using UrlVariables = std::map<std::string, std::string>;

/// Reads a server's "name=value&…". Empty pairs are skipped. Throws `std::runtime_error` for a pair without
/// "=", and for a text far longer than any real reply, which would hold up a frame.
UrlVariables decodeUrlVariables(std::string_view text);

/// As much of a reply as belongs in a log line.
std::string excerptOf(std::string_view reply);

}  // namespace game
