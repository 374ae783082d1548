#include "game/system/Utils/UrlVariables.h"

#include <stdexcept>

#include "corvale/utility/ApiUtil.h"
#include "corvale/utility/Str.h"

namespace game {

UrlVariables decodeUrlVariables(std::string_view text) {
    constexpr std::size_t MAX_BYTES = 64 << 10;
    if (text.size() > MAX_BYTES) throw std::runtime_error("the reply is too long");
    for (const std::string& pair : corvale::Str::split(text, "&")) {
        if (!pair.empty() && pair.find('=') == pair.npos)
            throw std::runtime_error("the reply holds a pair without \"=\"");
    }
    return corvale::ApiUtil::dictionaryFromQueryString(text);
}

std::string excerptOf(std::string_view reply) {
    constexpr std::size_t MAX_BYTES = 1000;
    return std::string(reply.substr(0, MAX_BYTES)) + (reply.size() > MAX_BYTES ? "…" : "");
}

}  // namespace game
