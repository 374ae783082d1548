/*
 * Decodes the JSON reply of the app's own call into flat name and text pairs, and hands every
 * other reply to the base class.
 */
#include "game/lib/ServerAccess/MyServerAccessRequest.h"

#include <nlohmann/json.hpp>

#include "game/lib/ServerAccess/MyApi.h"
#include "game/system/ServerAccess/ApiResult.h"
#include "game/system/Utils/Json.h"

namespace game {

void MyServerAccessRequest::apiResponseHandler(const std::string& apiName, const std::string& responseText) {
    if (apiName != MyApi::SAMPLE) return ServerAccessRequest::apiResponseHandler(apiName, responseText);

    setApiResult(ApiResult::SUCCESS);
    const auto object = parseJson(responseText);
    // Strings go in without quotes, other values as JSON text: 5 becomes "5".
    UrlVariables values;
    for (const auto& [key, value] : object.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    setApiResponseData(std::move(values));
}

}  // namespace game
