#include "platform/headless/ScriptedHttp.h"

#include "runtime/Player.h"

namespace platform {

std::unique_ptr<rt::HttpCall> ScriptedHttp::send(const rt::HttpRequest& request, Completion onDone) {
    struct Call : rt::HttpCall {
        rt::Subscription reply;
    };

    requests.push_back(request);
    auto call = std::make_unique<Call>();
    const auto response = responder ? responder(request) : rt::HttpResponse{.error = "there is no network"};
    if (response)
        call->reply = rt::player().after(1, [onDone = std::move(onDone), response] { onDone(*response); });
    return call;
}

}  // namespace platform
