#pragma once

#include "game/pop/BasePop.h"

namespace game {

/// Offered after each run of the mini game: go on with the score reached, or stop. It only reports the
/// choice. To grant a continue the stage closes it with `dogaCloseCommon`; the close callback runs only after
/// a stop.
class MiniGameAdPop : public BasePop {
public:
    MiniGameAdPop();

    void _open();
    void _loop();
    /// Switches the taps of both buttons.
    void changeAdBtnEnabled(bool enabled);
    void frameEnd() override;

    int adFlg = 0;  ///< 1 once the player has chosen to go on; the stage resets it.
    int noFlg = 0;  ///< 1 once the player has chosen to stop.

private:
    enum Button { CONTINUE = 1, CLOSE };

    rt::Ref<rt::Clip> _adBtn = child("_dialogMC._adBtn");
    rt::Ref<rt::Clip> _closeBtn = child("_dialogMC._closeBtn");
};

}  // namespace game
