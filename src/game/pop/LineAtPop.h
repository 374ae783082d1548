#pragma once

#include "game/pop/BasePop.h"

namespace game {

/// Invites the player to add the game's account as a friend in a messaging app.
class LineAtPop : public BasePop {
public:
    LineAtPop();

    void _open() { openCommon(); }
    /// True while the popup is open.
    bool _loop();

private:
    enum Button { ADD_FRIEND = 1, CLOSE };
};

}  // namespace game
