#pragma once

#include <functional>

namespace platform {

/// Runs painting on a single core, and waits for it. Qt deals every larger fill out to its thread pool, which
/// costs far more than our small shapes do, unless it is called from that pool.
void paintOnOneCore(const std::function<void()>& paint);

}  // namespace platform
