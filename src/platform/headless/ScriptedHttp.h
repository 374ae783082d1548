#pragma once

#include <optional>

#include "runtime/host/Http.h"

namespace platform {

/// A network that answers from a function, a moment later on the player's clock.
class ScriptedHttp : public rt::Http {
public:
    std::unique_ptr<rt::HttpCall> send(const rt::HttpRequest& request, Completion onDone) override;

    /// An empty answer is silence. Without a responder only the stand-in servers can be reached.
    std::function<std::optional<rt::HttpResponse>(const rt::HttpRequest&)> responder;
    std::vector<rt::HttpRequest> requests;
};

}  // namespace platform
