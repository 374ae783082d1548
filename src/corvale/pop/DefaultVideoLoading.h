#pragma once

#include "corvale/pop/BaseVideoLoading.h"

namespace corvale {

/// The stock skin of the video-loading overlay.
class DefaultVideoLoading final : public BaseVideoLoading {
public:
    static constexpr std::string_view VERSION = "1.2.0";

    explicit DefaultVideoLoading(const std::string& lang = Lang::JA);
};

}  // namespace corvale
