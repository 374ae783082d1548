#pragma once

#include "corvale/core/Date.h"

#include <optional>
#include <string>

namespace corvale {

/// The record of a requester's last attempt.
struct ApiRequestInfo {
    static constexpr int NO_STATUS = -1;

    std::optional<Date> date;  ///< When it was sent; absent when there was none or it was aborted.
    std::string method;
    std::string url;  ///< As sent, with its cache-busting value.
    int responseCode = NO_STATUS;
    std::optional<std::string> responseData;
};

}  // namespace corvale
