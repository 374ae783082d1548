#pragma once

#include "corvale/core/BaseClipClass.h"
#include "corvale/core/IDisposable.h"
#include "corvale/utility/Fade.h"

namespace corvale {

/// What ConnectingPop and ErrorPop share: a "bg" and a "pop" that fade in to their drawn alphas and out
/// again.
class FadingPop : public BaseClipClass, public IDisposable {
public:
    /// The owner calls this once a frame.
    virtual void playLoop() { fade_.playLoop(); }
    void dispose() override { fade_.dispose(); }

protected:
    /// `name` is both the symbol and the log name. Both parts start hidden and transparent.
    FadingPop(const std::string& name, unsigned fadeDuration, bool debugLog);

    void setPartsVisible(bool visible);
    void fadeIn();
    /// From the present alphas. Ends in onClosed(), unless the dialog is shown again meanwhile.
    void fadeOut();
    virtual void onClosed() = 0;

    const rt::Ref<rt::Clip> bg = child("bg");
    const rt::Ref<rt::Clip> pop = child("pop");
    double bgAlpha = bg->alpha();  ///< Where the background's fade-in ends.
    bool isShowing = false;        ///< From show() to close().

private:
    void popFadeOutedCallback();

    double popAlpha_ = pop->alpha();
    unsigned fadeDuration_;
    Fade fade_{false};
};

}  // namespace corvale
