#pragma once

#include <functional>
#include <string_view>

#include "runtime/display/Clip.h"

namespace game {

/// Turns the frames of a curtain clip into a protocol: it fades the screen out, holds, and fades it in.
class BaseLoading : public rt::Clip {
public:
    void setup(rt::Ref<rt::Clip> innerClip) { inner = std::move(innerClip); }
    bool isShown() const { return parent() != nullptr; }

    void startFadeOut();
    bool isFadingOut() const { return currentFrame() < CLOSED_FRAME; }
    bool isFinishedFadeOut() const { return currentFrame() == CLOSED_FRAME; }
    void keepFadeOut() { gotoAndStop(HOLD_FRAME); }

    /// The callback, which may be empty, runs when the curtain is open.
    void startFadeIn(std::function<void()> callback);
    bool isFadingIn() const { return currentFrame() >= 13 && currentFrame() <= 16; }
    bool isFinishedFadeIn() const { return currentFrame() == OPEN_FRAME; }

    // What the closed curtain shows.
    void changeToLoading() { showInner(1); }
    void changeToPreInter() { showInner(2); }
    void changeToShowInterNow() { showInner(2); }

protected:
    static constexpr int IDLE_FRAME = 1;
    static constexpr int CLOSING_FRAME = 2;
    static constexpr int CLOSED_FRAME = 10;
    static constexpr int HOLD_FRAME = 11;
    static constexpr int OPEN_FRAME = 18;

    explicit BaseLoading(std::string_view symbol) : Clip(symbol) {}

    virtual void _startFadeOut();
    virtual void _startFadeIn(std::function<void()> callback);

private:
    void checkOpen();
    void showInner(int frame);

    rt::Ref<rt::Clip> inner;
    std::function<void()> openCallback;
    rt::Subscription openCheck;
};

}  // namespace game
