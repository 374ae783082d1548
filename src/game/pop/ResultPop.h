#pragma once

#include <string>
#include <string_view>

#include "game/lib/MyMove.h"
#include "game/mc/result/StickerAward.h"
#include "game/pop/BasePop.h"

namespace game {

class LineAtPop;
class StageResultBase;
class StickerPop;
class Trophy;

/// The screen after an ending. Its picture, its title, the sticker won and the buttons come in one after the
/// other; it stays until a button changes the scene. Build it once the ending is recorded.
class ResultPop : public BasePop {
public:
    // Values of openFlg.
    static constexpr int OPEN_HINT = 1;
    static constexpr int OPEN_SHARE = 2;
    static constexpr int OPEN_STICKER_SHARE = 100;  ///< Plus the sticker's number.
    /// The stage whose result shows a score and a trophy.
    static constexpr std::string_view MINI_GAME_TAG = "RALLY";

    /// The symbol of an ending's picture. Only bad endings have variants; `patern` 0 is none.
    static std::string illustrationName(const std::string& stageTag, std::string_view endTag, int patern);

    ResultPop();

    /// Builds the card for the ending, "CLEAR1" or "BAD<n>".
    void _set(std::string_view tag, int patern);
    void _open();
    void _loop();
    /// A popup over this one has closed: the advertisement, in a build that has any, may come back.
    void closeCallBack();
    bool isBusy() const override;
    void _remove() override;

private:
    enum class Phase { Buttons, Opening, Title, Wait };
    enum Button { RETRY = 1, STAGE_SELECT, FRIEND = 10, SHARE, HINT, AWARD, MISSING_STICKERS };

    void setUpButtons();
    void setUpIllustration(const std::string& symbol);
    void setUpMiniGame();
    void setUpAward();
    void setUpStickerBox();

    void pumpPopups();
    void startTitle();
    void startWait();
    void serveButton(int button);
    void openFriendPop();

    int stageNo = 0;
    std::string stageTag;
    bool isClear = false;
    Phase animStat = Phase::Opening;
    int delayCnt = 0;
    int btnDlyMaxClear = 72;  ///< Frames from the title's end to the buttons.
    int btnDlyMaxBad = 24;

    rt::Ref<rt::Clip> _adDummy = child("_adDummy");  ///< Marks the advertisement's place.
    rt::Ref<StageResultBase> resultMC;
    rt::Ref<Trophy> trophy;  ///< Null unless one was won.

    StickerAward award;
    rt::Ref<rt::Clip> stickerWakuMC;
    double stickerEndPosX = 0, stickerEndPosY = 0;  ///< Where the card comes to rest.
    MyMove stickerMove;

    rt::Ref<StickerPop> _stickerPop;      ///< Browses the stickers won.
    rt::Ref<StickerPop> _stickerPopHint;  ///< Browses the stage's missing ones.
    rt::Ref<LineAtPop> lineAtPop;         ///< Null until needed.
};

}  // namespace game
