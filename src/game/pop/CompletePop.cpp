/*
 * Shows the completion certificate with a fixed share line and adds a title button to the base's
 * two. The shared picture is rendered from the hidden photo set when it is asked for.
 */
#include "game/pop/CompletePop.h"

#include "corvale/utility/BitmapUtil.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/system/Scene/SceneController.h"

namespace game {

namespace {
constexpr double PICTURE_WIDTH = 548;
constexpr double PICTURE_HEIGHT = 716;
}  // namespace

CompletePop::CompletePop(int titleFlg) : BaseSharePop("CompletePop") {
    const auto titleBtn = child("_dialogMC._titleBtn");
    main.buttonManager->addLatchButton(*titleBtn, btnFlg, TO_TITLE);
    titleBtn->setVisible(titleFlg != 1);
    setShareLine("シールをコンプリートしましたわ★");
}

void CompletePop::_open() {
    openCommon();
    Main::playSE("SE_BUTTON");
}

void CompletePop::onButton(int code) {
    // TO_TITLE is 3, just after the base's CLOSE and SHARE, so the codes can share `btnFlg`; the
    // others go on to the base.
    if (code == TO_TITLE) return main.sceneController->toScene(SceneClass::TitleScene);
    BaseSharePop::onButton(code);
}

rt::PicturePtr CompletePop::getShareBitmapData() const {
    // The art is centred on its origin, so the cut starts at (-274, -358) and its 548 by 716 reach
    // to (274, 358).
    return corvale::BitmapUtil::clipToBitmapData(*_satueiSetMC, -PICTURE_WIDTH / 2, -PICTURE_HEIGHT / 2,
                                                 PICTURE_WIDTH, PICTURE_HEIGHT, 1, /*transparent=*/true);
}

}  // namespace game
