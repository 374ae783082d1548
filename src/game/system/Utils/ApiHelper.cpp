/*
 * Joins a service to the requester that carries its HTTP traffic; a send without a URL is logged
 * and dropped, not thrown.
 */
#include "game/system/Utils/ApiHelper.h"

namespace game {

ApiHelper::ApiHelper(std::string logName, bool enableDebugLog, corvale::ILogger* mirror)
    : SystemBaseClass(std::move(logName), enableDebugLog, mirror),
      Requester(static_cast<SystemBaseClass&>(*this), MAX_REPLY_BYTES) {}

void ApiHelper::sendRequest() {
    if (hasUrl()) {
        startRequest();
    } else {
        logError("sendRequest() @ URL が指定されていません。");
    }
}

void ApiHelper::dispose() {
    // The requester stops first, while the link to `Main` still exists.
    shutDown();
    SystemBaseClass::dispose();
}

}  // namespace game
