#pragma once

#include "corvale/app/IFrameUpdate.h"
#include "corvale/core/BaseClass.h"
#include "corvale/core/IDisposable.h"
#include "corvale/utility/Str.h"
#include "runtime/Signal.h"

#include <cstdint>
#include <functional>

namespace corvale {

/// What Fade and Delay share: they count ticks, which come from the player when they are stand-alone and
/// from their owner otherwise. A callback may dispose its scheduler, but must not destroy it.
class FrameScheduler : public BaseClass, public IDisposable, public IFrameUpdate {
public:
    using Callback = std::function<void()>;
    /// Names queued work; 0 means that the work was done at once.
    using Id = std::uint32_t;

    /// A random id that is not 0.
    static Id newId();

    /// One tick.
    virtual void playLoop() = 0;
    void updateFrame(double) override { playLoop(); }
    /// Pending callbacks never run.
    void dispose() override;

protected:
    FrameScheduler(std::string logName, bool standalone, bool debugLog);

    /// A debug line in the form of Str::format, put together only when it will be written.
    template <class... Values>
    void trace(std::string_view text, const Values&... values) const {
        if (isEnabledDebugLog) {
            logDebug(Str::format(text, values...));
        }
    }

    bool isDisposed = false;

private:
    rt::Subscription ticking_;
};

}  // namespace corvale
