#pragma once

#include <optional>

#include "corvale/core/BaseClipClass.h"
#include "game/promotion/ZengamenWebView.h"
#include "runtime/draw/Picture.h"

namespace game {

/// The full-screen promotion: one of our pages in a frame, above everything else. It closes by itself when
/// the page fails or takes too long.
class Zengamen : public corvale::BaseClipClass, public corvale::IDisposable {
public:
    static constexpr const char* VERSION = "2.1.2";

    explicit Zengamen(rt::Container& parentStage, const std::string& lang = "ja",
                      bool enableDebugLog = false);
    void dispose() override;

    /// What is left out stays as the art has it.
    void setStyle(rt::PicturePtr popFrame = nullptr, rt::PicturePtr closeButtonArt = nullptr,
                  std::optional<double> bgAlpha = std::nullopt);
    void setClosedCallback(std::function<void()> callback) { _closedCallback = std::move(callback); }
    std::string version() const { return VERSION; }

    void show();
    void close();
    /// From `show` until `close`, while the page loads too.
    bool isShown() const { return !isDisposed && _zengamenWebView.isShown(); }
    void loadComplete(bool success);

    void onActivate() override;
    void onDeactivate() override;

private:
    enum Stat { STAT_NONE = 0, STAT_CONNECTING = 1, STAT_SUCCESS = 2, STAT_FAILURE = 9 };

    void loadAbort();

    const rt::Ref<rt::Clip> bg = child("bg");
    const rt::Ref<rt::Clip> pop = child("pop");
    const rt::Ref<rt::Clip> frame = pop->child("frame");
    const rt::Ref<rt::Clip> closeButton = pop->child("closeButton");
    const rt::Ref<rt::Clip> adDummy = child("adDummy");
    const rt::Ref<rt::Clip> loading = child("loading");

    rt::Container& _parentStage;
    ZengamenWebView _zengamenWebView;
    rt::Subscription _timer;  ///< The load's time-out.
    Stat _stat = STAT_NONE;
    bool isDisposed = false;
    std::function<void()> _closedCallback;
    rt::Subscription closePressed;
};

}  // namespace game
