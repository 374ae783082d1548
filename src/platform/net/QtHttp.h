#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "runtime/host/Http.h"

class QNetworkAccessManager;

namespace platform {

/// HTTP and HTTPS through Qt, whose event loop delivers the completions. It outlives its calls.
class QtHttp : public rt::Http {
public:
    /// A longer reply fails, so that a broken server can neither fill the memory nor hold up a frame.
    static constexpr std::size_t kMaxReplyBytes = 4 << 20;

    /// `trustedPem`, when given, holds the certificates to trust in place of the system's.
    explicit QtHttp(std::string trustedPem = {});
    ~QtHttp() override;

    std::unique_ptr<rt::HttpCall> send(const rt::HttpRequest& request, Completion onDone) override;

private:
    std::string trustedPem_;
    std::unique_ptr<QNetworkAccessManager> network_;  ///< Made for the first request: most runs send none.
};

}  // namespace platform
