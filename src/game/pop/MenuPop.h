#pragma once

#include "game/pop/BasePop.h"

namespace game {

/// The pause menu: hints, retry, the way back to the stage select, sharing, and the stage's sticker box.
class MenuPop : public BasePop {
public:
    // Values of openFlg.
    static constexpr int OPEN_HINT = 1;
    static constexpr int OPEN_SHARE = 2;
    static constexpr int OPEN_STICKERS = 3;

    MenuPop();

    void _open() { openCommon(); }
    /// True while the menu is open.
    bool _loop();

private:
    enum Button { CLOSE = 1, HINT, RETRY, STAGE_SELECT, SHARE, STICKERS };
};

}  // namespace game
