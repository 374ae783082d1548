#pragma once

#include <optional>
#include <string>

#include "runtime/host/Http.h"

namespace platform {

/// What answers in the place of the maker's servers. A host that the settings leave out gets a name under
/// "quillmarsh.example", which no real server can have, so the address alone tells who is meant.
namespace standInServers {

/// Empty when the request is for a real server.
std::optional<rt::HttpResponse> answer(const rt::HttpRequest& request);
/// The file to show in the place of a link's page; empty when the link leads to a real one.
std::optional<std::string> localPage(const std::string& url);

}  // namespace standInServers

/// Keeps the requests for the stand-in servers on this machine, and passes the rest on.
class StandInHttp : public rt::Http {
public:
    explicit StandInHttp(rt::Http& network) : network_(network) {}

    std::unique_ptr<rt::HttpCall> send(const rt::HttpRequest& request, Completion onDone) override;

private:
    rt::Http& network_;
};

/// Delivers the response a moment later, on the player's clock.
[[nodiscard]] std::unique_ptr<rt::HttpCall> replySoon(rt::HttpResponse response, rt::Http::Completion onDone);

}  // namespace platform
