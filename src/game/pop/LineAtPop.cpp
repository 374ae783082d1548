/*
 * Offers a friend button and a close button, both latched into `btnFlg` and served by `_loop`.
 */
#include "game/pop/LineAtPop.h"

#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/system/SysUtil.h"

namespace game {

LineAtPop::LineAtPop() : BasePop("LineAtPop") {
    main.buttonManager->addLatchButton(*child("_dialogMC._tuikaBtn"), btnFlg, ADD_FRIEND);
    addLatchCloseButton(child("_dialogMC._closeBtn"), CLOSE);
}

bool LineAtPop::_loop() {
    if (stat == 0) return false;
    const int code = std::exchange(btnFlg, 0);
    // The code has already been cleared, so a friend tap that arrives while `isPlaying()` is
    // dropped, not held back.
    if (code == ADD_FRIEND && !isPlaying()) SysUtil::openLineFriend();
    if (code == CLOSE) closeCommon();
    return true;
}

}  // namespace game
