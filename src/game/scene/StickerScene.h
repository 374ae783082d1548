#pragma once

#include <vector>

#include "game/system/Scene/BaseScene.h"

namespace game {

class CompletePop;
class FooterMC;
class SharePop;
class StickerListMC;
class StickerPop;

/// The sticker book: every sticker of the game on pages that slide, with the viewer for the one that is
/// tapped. Pages count from 1.
class StickerScene : public BaseScene {
public:
    StickerScene();

    void _start() override;
    void play_loop() override;
    void _delete() override;
    bool isBusy() const override;

private:
    enum Button { LEFT = 1, RIGHT, BACK };

    void fitToScreen();
    void buildPages();
    void offerCertificate();
    void onsyouzyou();

    void pumpPopups();
    void serveButtons();
    /// The new page starts that far right of its place; left if negative.
    void startSlide(int newPageNo, double distance);
    void stepSlide();
    void showArrows();
    StickerListMC& page(int no) const { return *PAGE_ARR.at(no - 1); }
    int listMax() const { return static_cast<int>(PAGE_ARR.size()); }

    rt::Ref<FooterMC> footer;
    rt::Ref<StickerPop> stickerPop;
    rt::Ref<SharePop> sharePop;
    rt::Ref<CompletePop> trophyPop;  ///< Null until it is first asked for.
    std::vector<rt::Ref<StickerListMC>> PAGE_ARR;

    int oneListStickerMax = 0;
    int pageNo = 1;
    int moveFlg = 0;        ///< The page that slides in; 0 at rest.
    int moveFlgOld = 0;     ///< The page that slides out.
    double moveSpeedX = 0;  ///< Leftwards, per tick.
    int pageMoveFlg = 0;    ///< The latched `Button`.
    int pageJumpFlg = 0;    ///< The latched page to jump to.
};

}  // namespace game
