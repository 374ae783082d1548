/*
 * Starts a request once the requester is found to be in use and to have an address, and logs an
 * error otherwise. Apart from that, it parses query strings into a map, splitting first and
 * decoding each piece afterwards.
 */
#include "corvale/utility/ApiUtil.h"

#include "corvale/utility/Str.h"

#include <charconv>

namespace corvale {
namespace {

/// A "%" without two hexadecimal digits stands for itself.
std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character the start equals the size, which substr() allows; the result is
        // then empty.
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // Both digits must have been read: "%41" becomes "A", while "%4G" stops after one digit
        // and keeps its "%".
        if (text[i] == '%' &&
            std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() ==
                2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace

void ApiUtil::doRequest() {
    logDebug("doRequest()");
    if (isShutDown()) {
        logError("doRequest() @ Already disposed.");
    } else if (!hasUrl()) {
        logError("doRequest() @ URL is not set.");
    } else {
        startRequest();
    }
}

std::map<std::string, std::string> ApiUtil::dictionaryFromQueryString(std::string_view text) {
    std::map<std::string, std::string> variables;
    for (const std::string& pair : Str::split(text, "&")) {
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            // The first "=" divides the pair, so "a=b=c" gives "a" the value "b=c". Decoding after
            // the split keeps an encoded "&" or "=" inside its value.
            variables[urlDecode(pair.substr(0, equals))] =
                equals == pair.npos ? "" : urlDecode(pair.substr(equals + 1));
        }
    }
    return variables;
}

}  // namespace corvale
