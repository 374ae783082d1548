#pragma once

#include <functional>

#include "game/promotion/AppJishaWebView.h"
#include "runtime/display/Clip.h"
#include "runtime/draw/Picture.h"

namespace game {

/// The app wall: the page of our other apps in a frame that fills the screen. While closed it is parked off
/// the screen. After a failed load it keeps turning its loading animation until the player closes it.
class Appjisha : public rt::Clip {
public:
    static constexpr const char* VERSION = "2.0.2";
    /// What the frame takes of the screen; the page gets the rest.
    static constexpr int FRAME_WIDTH = 20;
    static constexpr int FRAME_HEIGHT = 120;

    struct Pictures {
        rt::PicturePtr frame, close, title;
    };

    /// Builds a closed wall as a child of `mainClip`.
    static rt::Ref<Appjisha> addTo(rt::Container& mainClip, const Pictures& pictures);
    Appjisha(rt::Container& mainClip, const Pictures& pictures);

    void setStopCallback(std::function<void(int flg)> callback) { jishaStopCallback = std::move(callback); }
    void setCompleteCallback(std::function<void()> callback) { jishaCompleteCallback = std::move(callback); }
    void setFailedCallback(std::function<void()> callback) { jishaFailedCallback = std::move(callback); }
    std::string version() const { return VERSION; }

    void _start();
    /// Has the player paint its art ahead as it will stand when it opens.
    void paintAhead();
    /// Closes the wall, and hands `flg` to the stop callback.
    void call_stop(int flg);
    /// For good, and without the stop callback.
    void _remove();
    bool isStart() const { return adAppJisha.isStarted(); }
    void _chudan() { adAppJisha._chudan(); }
    /// Shows a loaded page again, and reloads a failed one.
    void _active() { adAppJisha._active(); }

    // The web view's results.
    void _complete();
    void _error();

private:
    enum Stat { STAT_NONE = 0, STAT_CONNECTING = 1, STAT_SUCCESS = 2, STAT_FAILURE = 9 };

    void layOut();
    void park();

    const rt::Ref<rt::Clip> mc_haikei = child("mc_haikei");
    const rt::Ref<rt::Clip> mc_blackCover = child("mc_blackCover");
    const rt::Ref<rt::Clip> mc_moji = child("mc_moji");
    const rt::Ref<rt::Clip> mc_in = child("mc_in");
    const rt::Ref<rt::Clip> button_close = child("button_close");
    const rt::Ref<rt::Clip> anim_loading = child("anim_loading");

    rt::Container& main;
    AppJishaWebView adAppJisha;
    Stat stat = STAT_NONE;
    std::function<void(int)> jishaStopCallback;
    std::function<void()> jishaCompleteCallback;
    std::function<void()> jishaFailedCallback;
    rt::Subscription closePressed;
};

}  // namespace game
