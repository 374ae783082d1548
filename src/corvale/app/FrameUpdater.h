#pragma once

#include "corvale/app/IFrameUpdater.h"
#include "corvale/core/IDisposable.h"
#include "runtime/Signal.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {
class Player;
}

namespace corvale {

/// Fans the per-frame tick out to its targets, the last added first. It listens only while it has targets.
/// Any call after dispose() throws std::logic_error.
class FrameUpdater : public IFrameUpdater, public IDisposable {
public:
    static constexpr std::string_view VERSION = "1.0.1";

    explicit FrameUpdater(rt::Player& player);

    void add(IFrameUpdate& target) override;
    /// The last target takes the place of the removed one.
    void remove(IFrameUpdate& target) override;
    void dispose() override;

private:
    void throwIfDisposed() const;
    void tick();

    rt::Player* player_;  ///< Null once disposed.
    rt::Subscription ticking_;
    std::int64_t lastTickMs_;
    std::vector<IFrameUpdate*> targets_;
};

}  // namespace corvale
