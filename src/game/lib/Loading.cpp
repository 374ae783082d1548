/*
 * Scripts three frames of the curtain: the idle frame stops, hides and parks it, the closing frame
 * undoes both by showing and centring it, and the open frame detaches it.
 */
#include "game/lib/Loading.h"

#include "game/Main.h"

namespace game {

namespace {
constexpr double PARKED_X = -3000;
}

Loading::Loading() : BaseLoading("Loading") {
    setup(child("_in"));
    addFrameScript(IDLE_FRAME, [this] {
        stop();
        hide();
        setX(PARKED_X);
    });
    addFrameScript(CLOSING_FRAME, [this] {
        show();
        setPosition(Main::stageWidth / 2, Main::stageHeight / 2);
    });
    addFrameScript(OPEN_FRAME, [this] {
        stop();
        removeFromParent();
    });
}

}  // namespace game
