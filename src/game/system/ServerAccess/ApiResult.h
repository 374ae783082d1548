/*
 * Names the possible outcomes of a server call as strings and maps each to a three-letter code.
 */
#pragma once

#include <string_view>
#include <utility>

namespace game {

/// The outcomes of a call to the app server.
struct ApiResult {
    static constexpr const char* SUCCESS = "success";
    static constexpr const char* INVALID_PARAMS = "invalid_params";
    static constexpr const char* MAINTENANCE = "maintenance";
    static constexpr const char* OTHER_ERROR = "other_error";
    static constexpr const char* INVALID_RESPONSE = "invalid_response";
    static constexpr const char* NETWORK_ERROR = "network_error";

    // Compares the text, not the pointer, so a result built at run time matches too: "maintenance"
    // gives "MNT". A new outcome needs a row in CODES.
    static constexpr std::string_view convertShortCode(std::string_view result) {
        constexpr std::pair<const char*, const char*> CODES[] = {
            {SUCCESS, "SUC"},     {INVALID_PARAMS, "IVP"},   {MAINTENANCE, "MNT"},
            {OTHER_ERROR, "OTH"}, {INVALID_RESPONSE, "IVR"}, {NETWORK_ERROR, "NET"}};
        for (const auto& [name, code] : CODES) {
            if (result == name) return code;
        }
        // Reached by an unknown or empty result, so the caller always gets three characters.
        return "???";
    }
};

}  // namespace game
