/*
 * Turns menu taps into one of three results. Closing is done here, retry and stage select leave
 * for another scene, and the remaining buttons only set `openFlg` for the menu's user to act on.
 * Nothing here resets `openFlg`.
 */
#include "game/pop/MenuPop.h"

#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/mc/sticker/StickerBox.h"

namespace game {

MenuPop::MenuPop() : BasePop("MenuPop") {
    const auto dialog = child("_dialogMC");
    addLatchCloseButton(dialog->child("_closeBtn"), CLOSE);
    ButtonManager& buttons = *main.buttonManager;
    buttons.addLatchButton(*dialog->child("_hintBtn"), btnFlg, HINT);
    buttons.addLatchButton(*dialog->child("_retryBtn"), btnFlg, RETRY, "");
    buttons.addLatchButton(*dialog->child("_stageBtn"), btnFlg, STAGE_SELECT, "");
    buttons.addLatchButton(*dialog->child("_shareBtn"), btnFlg, SHARE, "");
    buttons.addLatchButton(*dialog->child("stickerBox.stickerNokori"), btnFlg, STICKERS, "");
    // The StickerBox is a temporary: it sets up the clip it is given and is gone after this line,
    // so the display is not refreshed by `_loop`.
    StickerBox(dialog->child("stickerBox"), main.pro->getLastStageNo()).showRemaining();
}

bool MenuPop::_loop() {
    if (stat == 0) return false;
    switch (std::exchange(btnFlg, 0)) {
        case CLOSE: closeCommon(); break;
        // The menu is not closed here; it stays open while the request waits in `openFlg`. Sharing
        // and stickers work the same way.
        case HINT: openFlg = OPEN_HINT; break;
        case RETRY: leaveTo(SceneClass::GameScene, 1); break;
        case STAGE_SELECT: leaveTo(SceneClass::SelectScene, 0); break;
        case SHARE: openFlg = OPEN_SHARE; break;
        case STICKERS: openFlg = OPEN_STICKERS; break;
    }
    return true;
}

}  // namespace game
