#pragma once

#include "game/system/SaveData/SaveData.h"
#include "runtime/Signal.h"
#include "runtime/host/Http.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

/// Sends one form at a time to the app server, and answers with exactly one result whatever happens.
class MyHTTP {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    /// "as_stat" (a Status) and "http_stat", then the variables of the reply.
    using Result = SaveData;
    using Callback = std::function<void(const Result&)>;

    enum Status { COMPLETE = 1, TIMEOUT = 8, ERROR = 9 };

    explicit MyHTTP(std::string domain) : domain(std::move(domain)) {}

    /// A POST. While another request runs it is refused: false, and `callback` is never called.
    bool _request(const std::string& path, const Fields& fields, Callback callback);
    void _request_post(const std::string& path, const Fields& fields, Callback callback) {
        _request(path, fields, std::move(callback));
    }
    bool _request_get(const std::string& path, const Fields& fields, Callback callback);

    void setRootDir(std::string folder) { rootDir = std::move(folder); }
    std::string getRootURL() const;
    bool is_setuzokuchu() const { return loader != nullptr; }

    /// The address of the last request.
    std::string url;

private:
    std::string addressOf(const std::string& path, Fields query) const;
    void send(const rt::HttpRequest& request, Callback callback);
    void finish(const Result& result);

    std::string domain;
    std::string rootDir;
    Callback onResult;
    std::unique_ptr<rt::HttpCall> loader;
    rt::Subscription timeout;
};

}  // namespace game
