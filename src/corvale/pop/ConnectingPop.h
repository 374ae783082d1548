#pragma once

#include "corvale/pop/FadingPop.h"
#include "corvale/utility/Delay.h"

namespace corvale {

/// The "connecting" overlay. It blocks input at once but fades in only after a wait, so that a short request
/// never shows it. Its origin is the top left corner of the stage.
class ConnectingPop : public FadingPop {
public:
    static constexpr std::string_view VERSION = "1.1.0";

    explicit ConnectingPop(unsigned waitForFadeIn = 0, unsigned fadeDuration = 7, bool debugLog = false);

    void show();
    void close();
    void playLoop() override;

    /// Runs whenever the overlay has faded out.
    void setCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
    void removeCloseCallback() { closeCallback_ = nullptr; }
    void setBgColor(std::uint32_t color = 0, double alpha = 0.5);
    void dispose() override;

private:
    void onClosed() override;

    const rt::Ref<rt::Clip> animation_ = child("pop.animation");
    unsigned waitForFadeIn_;
    Delay delay_{false};
    Delay::Id pendingDelayId_ = 0;  ///< The fade-in's; it stays set until close().
    std::function<void()> closeCallback_;
};

}  // namespace corvale
