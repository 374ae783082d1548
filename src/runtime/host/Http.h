#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers = {};
    std::string body = {};
};

struct HttpResponse {
    int status = 0;  ///< 0 when no reply arrived.
    std::string body = {};
    std::string contentType = {};
    std::string error = {};  ///< Why no complete reply arrived.
    bool insecure = false;   ///< The error is that no trusted connection could be made.

    bool ok() const { return error.empty() && status > 0 && status < 400; }
};

/// A request in flight. Destroying it aborts the request, after which nothing is delivered; that is allowed
/// inside its own completion.
class HttpCall {
public:
    virtual ~HttpCall() = default;
};

class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Certificates are checked. There is no time-out: callers keep their own.
    [[nodiscard]] virtual std::unique_ptr<HttpCall> send(const HttpRequest& request, Completion onDone) = 0;
};

}  // namespace rt
