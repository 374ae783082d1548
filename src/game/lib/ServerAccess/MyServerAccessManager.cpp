/*
 * Adds the app's own calls to the general server access. Requests are made as
 * MyServerAccessRequest, which decodes the reply, and the success handler then picks the
 * processing by the call's name, with other names left to the base class.
 */
#include "game/lib/ServerAccess/MyServerAccessManager.h"

#include "game/lib/ServerAccess/MyApi.h"
#include "game/lib/ServerAccess/MyServerAccessRequest.h"

namespace game {

std::unique_ptr<ServerAccessRequest> MyServerAccessManager::makeServerAccessRequest() {
    return std::make_unique<MyServerAccessRequest>(*this, isEnabledDebugLog, logger);
}

void MyServerAccessManager::requestSuccessHandler(const ServerAccessRequest& call) {
    if (call.api() == MyApi::SAMPLE) return sampleApiProcess(call);
    ServerAccessManager::requestSuccessHandler(call);
}

void MyServerAccessManager::sampleApiProcess(const ServerAccessRequest& call) const {
    logErrorsOf("sampleApiProcess() @ 何らかの問題発生。",
                [&] { logDebug("sampleApiProcess() @ " + valueOf(call, "sample")); });
}

}  // namespace game
