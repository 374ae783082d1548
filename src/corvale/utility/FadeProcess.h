#pragma once

#include "corvale/core/IDisposable.h"
#include "corvale/utility/FrameScheduler.h"
#include "runtime/Ref.h"

namespace rt {
class DisplayObject;
}

namespace corvale {

/// One running fade.
struct FadeProcess : IDisposable {
    void dispose() override {
        obj = nullptr;
        callback = nullptr;
    }

    FrameScheduler::Id id = 0;
    bool isFadeOut = false;
    rt::Ref<rt::DisplayObject> obj;  ///< Null once the fade is over.
    unsigned duration = 1;
    unsigned current = 0;  ///< Steps done.
    double startAlpha = 0;
    double endAlpha = 0;
    double diffAlpha = 0;  ///< The distance to go, counted in the fade's own direction.
    FrameScheduler::Callback callback;
};

}  // namespace corvale
