#include "platform/headless/ScriptedHttp.h"

#include "platform/standin/StandInServers.h"

namespace platform {

std::unique_ptr<rt::HttpCall> ScriptedHttp::send(const rt::HttpRequest& request, Completion onDone) {
    requests.push_back(request);
    auto response =
        responder
            ? responder(request)
            : standInServers::answer(request).value_or(rt::HttpResponse{.error = "there is no network"});
    // On silence the caller still gets a call object, but `onDone` is dropped.
    return response ? replySoon(std::move(*response), std::move(onDone)) : std::make_unique<rt::HttpCall>();
}

}  // namespace platform
