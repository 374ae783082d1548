#pragma once

#include <functional>
#include <string_view>

#include "game/system/Input/MyClick.h"
#include "game/system/Scene/SceneClass.h"
#include "runtime/display/Clip.h"

namespace game {

class Main;

/// The life cycle that all popups share: parked, opening from "POP_OPEN", open, closing from "POP_CLOSE",
/// parked. An owner builds a popup once, keeps it, and calls its `_loop` every frame.
class BasePop : public rt::Clip {
public:
    /// The script of the open-end frame.
    virtual void openEnd();
    /// Ignored while the popup opens or closes.
    void closeCommon();
    /// Closes whatever the popup is doing, and leaves `stat` and `closeFlg` alone.
    void dogaCloseCommon();
    /// The script of the close-end frame.
    virtual void frameEnd();

    /// Called when the popup has closed.
    void setCallBackFunction(std::function<void()> callback) { callBackFunction = std::move(callback); }
    void delateCallBackFunction() { callBackFunction = nullptr; }
    int getIsStat() const { return stat; }
    /// Whether the popup is on the move, and so deaf to its buttons.
    virtual bool isBusy() const { return visible() && isPlaying(); }
    /// Drops the buttons and input records in the popup, its callback and its children.
    virtual void _remove();

    int openFlg = 0;   ///< A request to the owner, who resets it.
    int closeFlg = 0;  ///< 1 once a popup with a close button starts to close; the owner resets it.

protected:
    /// The frames on which the two animations end.
    struct Timeline {
        int openEnd = 10;
        int closeEnd = 21;
    };

    explicit BasePop(std::string_view symbol) : BasePop(symbol, Timeline{}) {}
    /// Without a timeline the popup registers its own frame scripts.
    BasePop(std::string_view symbol, std::optional<Timeline> timeline);

    void openCommon();
    /// The end of a close, without the callback.
    void park();
    /// Leaves the running stage for a retry or another scene, and takes no more taps.
    void leaveTo(SceneClass sceneClass, int retryFlg);
    void addCloseButton(rt::Ref<rt::Container> button, PointerCallback handler, double size);
    /// The usual close button: it stores `code` in `btnFlg`.
    void addLatchCloseButton(rt::Ref<rt::Container> button, int code);
    /// Open and at rest: only then does a popup's loop act on its buttons.
    bool isReady() const { return stat > 0 && !isPlaying(); }

    Main& main;
    int stat = 0;    ///< 1 from the end of the opening to the start of the closing.
    int btnFlg = 0;  ///< The code of the button pressed last, until the loop takes it.
    std::function<void()> callBackFunction;

private:
    rt::Ref<rt::Container> closeButton;
};

}  // namespace game
