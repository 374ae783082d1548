#pragma once

#include <string>
#include <vector>

#include "game/play/StageRun.h"
#include "runtime/Ref.h"
#include "runtime/Signal.h"
#include "runtime/draw/Picture.h"

namespace game {

class BasePop;
class CameraPop;
class HintPop;
class ItemGetPop;
class MenuPop;
class MiniGameAdPop;
class ResultPop;
class SettingPop;
class SharePop;
class StageSharePop;
class StickerPop;

/// The popups of the game screen. Each is built when it is first needed and then kept; the item notice, the
/// menu, the settings and the photo pause the stage while they are up.
class GamePopups {
public:
    explicit GamePopups(StageRun run) : run(std::move(run)) {}
    void _remove();

    void openItemNotice(int itemNo);
    void openMenu();
    void openSettings();
    void openCamera(rt::PicturePtr photo, int tileNo);
    void openResult();

    /// One frame of every popup, and what they ask for. True while the settings are open.
    bool pump();
    /// Whether the item notice has begun to close since the last call.
    bool takeNoticeClosing();
    bool holdsStage() const { return stagepauseFlg; }
    /// A popup is opening or closing.
    bool isMoving() const;

    // Null until needed.
    rt::Ref<ItemGetPop> itemGetPop;
    rt::Ref<MenuPop> menuPop;
    rt::Ref<SettingPop> settingPop;
    rt::Ref<CameraPop> cameraPop;
    rt::Ref<ResultPop> resultPop;
    rt::Ref<HintPop> hintPop;
    rt::Ref<StageSharePop> stageSharePop;
    rt::Ref<SharePop> sharePop;
    rt::Ref<StickerPop> stickerPopHint;
    rt::Ref<MiniGameAdPop> miniGameAdPop;

private:
    /// Builds the popup if need be, at the depth of that placeholder.
    template <class Pop>
    Pop& inLayer(rt::Ref<Pop>& pop, const char* layer);
    /// Builds the popup if need be, and brings it to the top.
    template <class Pop>
    Pop& onTop(rt::Ref<Pop>& pop);

    void pauseStage(std::string seAfterFrameScript);
    void popClouseCallBack(int n = 1);
    void callBackItemPop(int n = 1);

    void serveMenu();
    void serveResult();
    void reportCloseToResult(BasePop& pop);
    void openHint();
    void openStageShare();
    void openStickerShare(int stickerNo);
    void openMissingStickers();
    /// The mini game's offer to go on after a miss, through a rewarded video where ads are shown.
    void serveContinueOffer();
    void requestContinue();
    void adCallBack(std::string_view result);

    StageRun run;
    std::vector<rt::Ref<BasePop>> built;
    bool stagepauseFlg = false;
    rt::Subscription pendingPause;
    rt::Lifetime lifetime;
};

}  // namespace game
