#include "game/mc/sticker/WakuCenterHintMC.h"

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "runtime/display/TextField.h"

namespace game {

void WakuCenterHintMC::setSticker(int no) {
    Tables& tables = *Main::getInstance()->tables;
    show();
    stickerNo = no;
    stageNo = tables.getStickerStageNo(no);
    child("hintBtn")->hide();

    const auto write = [this](const char* field, std::string text) {
        child<rt::TextField>(field)->setText(std::move(text));
    };
    // isStageLocked() reads stageNo, so it can only be asked once that is set above. The stage's
    // number is shown even when its name is not.
    const bool isLocked = isStageLocked();
    write("_stageNo", "< ステージ" + std::to_string(stageNo) + " >");
    write("_noTxt", Pro::hoseiStickerNo(no));
    write("_stageTxt", isLocked ? "？？？" : tables.getStageName(stageNo));
    write("_hintTxt", isLocked ? "まだこのステージは開放されていません。" : tables.getStickerHint(no));
}

bool WakuCenterHintMC::isStageLocked() const {
    return Main::getInstance()->pro->checkStageStat(stageNo) == Tables::STEP_MIKAIHO;
}

}  // namespace game
