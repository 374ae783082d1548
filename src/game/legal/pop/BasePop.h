#pragma once

#include <functional>
#include <vector>

#include "corvale/core/BaseClipClass.h"
#include "corvale/core/IDisposable.h"

namespace game::legal {

/// The base of the legal popups: it fades in above the whole display tree, fades out, and answers once.
/// The stage owns it while it is shown.
class BasePop : public corvale::BaseClipClass, public corvale::IDisposable {
public:
    void show(std::function<void()> onClosed = {});
    void close();
    bool isShown() const { return shown; }
    void dispose() override;

protected:
    /// `name` is both the symbol and the log name.
    explicit BasePop(const std::string& name, bool enableDebugLog = false);

    /// The clips fade in to the alphas at which they are drawn.
    void setup(rt::Ref<rt::Clip> body, rt::Ref<rt::Clip> backdrop, bool disposesOnClose);
    /// Makes a button of the child. It is deaf from the start of the closing fade, so the first answer holds.
    void onRelease(std::string_view path, std::function<void()> action);
    virtual void onPopFadeOutCompleted();

    std::vector<rt::Subscription> listeners;  ///< Dropped by `dispose`.

private:
    rt::Ref<rt::Clip> pop;
    rt::Ref<rt::Clip> bg;
    double popAlpha = 1;
    double bgAlpha = 1;
    bool disposeOnClose = false;
    bool shown = false;  ///< Until the end of the closing fade.
    bool closing = false;
    std::function<void()> closedCallback;
    rt::Lifetime lifetime;
};

}  // namespace game::legal
