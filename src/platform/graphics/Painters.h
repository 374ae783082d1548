#pragma once

#include <functional>

namespace platform {

/// The threads that paint. They are threads of Qt's pool: Qt deals every larger fill out to that pool, which
/// costs far more than our small shapes do, unless it is called from the pool itself.
namespace painters {

/// How many threads a frame is painted on: as many as the cores that the process may run on, at most
/// `kMost`, unless it has been pinned.
int count();
/// Pins it; 0 lets it follow the cores again.
void pin(int count);
inline constexpr int kMost = 4;

/// Runs `work` on up to that many threads of the pool at once, each given its number from 0, and returns
/// once one has finished and none is running: those that have not started by then never do. So the work is
/// handed out by a shared count, and every thread does what is left. Called from a thread of the pool, it
/// runs them one after another there. The first exception thrown is rethrown.
void run(int threads, const std::function<void(int)>& work);

/// On a single thread of the pool, and waits for it.
inline void runOnOne(const std::function<void()>& work) {
    run(1, [&](int) { work(); });
}

}  // namespace painters

}  // namespace platform
