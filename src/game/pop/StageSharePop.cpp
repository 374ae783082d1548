/*
 * Fills two posters of one stage, one on screen and one in the hidden photo set from which the
 * shared picture is taken.
 */
#include "game/pop/StageSharePop.h"

#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "runtime/display/TextField.h"

namespace game {

// The posters look up their clips in _stageShare and _satueiSetMC, so both must stay declared
// before posters in the class.
StageSharePop::StageSharePop()
    : BaseSharePop("StageSharePop", "_dialogMC._stageShare"),
      posters{
          Poster{PictureHolder(*_stageShare->child("_samuneMC")),
                 PictureHolder(*_stageShare->child("_titleMC")), _stageShare->child("_stageNoMC")},
          Poster{PictureHolder(*_satueiSetMC->child("_satueiStickerMC")),
                 PictureHolder(*_satueiSetMC->child("_satueiTitleMC")), _satueiSetMC->child("stageNoMC")}} {}

void StageSharePop::_open(int stageNo) {
    openCommon();
    // Any step from STEP_CLEAR_TAIKI upwards counts as cleared, and both thumbnails are chosen by
    // it.
    const bool isCleared = main.pro->checkStageStat(stageNo) >= Tables::STEP_CLEAR_TAIKI;
    for (Poster& poster : posters) {
        poster.thumbnail.show(main.bitmapDataMaster->getStageBmp(stageNo, 1, 1, isCleared));
        poster.title.show(main.bitmapDataMaster->getTitleBmp(stageNo, 1));
        poster.stageNoMC->child<rt::TextField>("stageNoText")->setText(std::to_string(stageNo));
    }
    setShareLine(selectedStageLine(), "_dialogMC._stageShare.shareTxt");
    updateHaikei(*_satueiSetMC);
}

void StageSharePop::_remove() {
    for (Poster& poster : posters) {
        // Lets go of the stage pictures before the popup itself is taken down.
        poster.thumbnail.show(nullptr);
        poster.title.show(nullptr);
    }
    BasePop::_remove();
}

}  // namespace game
