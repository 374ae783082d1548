/*
 * Builds query texts for requests and reads replies of the same form. Names and values are encoded
 * before they are joined, so a "&" or "=" inside a value cannot split a pair. A reply is checked
 * in full before it is turned into a map, so a malformed one throws and gives no partial result.
 */
#include "game/system/Utils/UrlVariables.h"

#include <stdexcept>

#include "corvale/utility/ApiUtil.h"
#include "corvale/utility/Str.h"
#include "game/system/Utils/ApiHelper.h"

namespace game {

using corvale::Str;

std::string encodeUrlVariables(const UrlQuery& query) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : query)
        pairs.push_back(Str::urlEncode(name) + "=" + Str::urlEncode(value));
    return Str::join(pairs, "&");
}

std::string httpsUrl(const std::string& host, const std::string& path, const UrlQuery& query) {
    return "https://" + host + path + (query.empty() ? "" : "?" + encodeUrlVariables(query));
}

UrlVariables decodeUrlVariables(std::string_view text) {
    // A reply of exactly the maximum length cannot be told from one cut there, so it is refused
    // too.
    if (text.size() >= ApiHelper::MAX_REPLY_BYTES) throw std::runtime_error("the reply is too long");
    for (const std::string& pair : Str::split(text, "&")) {
        if (!pair.empty() && pair.find('=') == pair.npos)
            throw std::runtime_error("the reply holds a pair without \"=\"");
    }
    return corvale::ApiUtil::dictionaryFromQueryString(text);
}

std::string excerptOf(std::string_view reply) {
    constexpr std::size_t MAX_BYTES = 1000;
    // Counted in bytes: 1000 stay whole, while 1001 lose the last one and gain the "…".
    return std::string(reply.substr(0, MAX_BYTES)) + (reply.size() > MAX_BYTES ? "…" : "");
}

}  // namespace game
