// Pro: when the review prompt, the secret-stage lead-in and the certificate are due.
#include "game/lib/Pro.h"

#include "game/system/SysUtil.h"

namespace game {

namespace {

constexpr int CLEARS_BEFORE_REVIEW = 5;

}  // namespace

bool Pro::checkInterConditions(int limit) const {
    return countCleared(tables().getStageNum()) >= limit;
}

bool Pro::getReviewTiming() const {
    return reviewFlg == PROMPT_UNSEEN && checkInterConditions(CLEARS_BEFORE_REVIEW);
}

void Pro::setReviewFlg(int state) {
    // Sending the state that is already held ends the prompt: PROMPT_SEEN_ONCE sent twice gives
    // PROMPT_SEEN_ONCE, then PROMPT_DONE.
    reviewFlg = state == reviewFlg ? PROMPT_DONE : state;
    soFlushFlg = true;
}

int Pro::checkStickerPop() const {
    if (!isCleared(finalStageNo())) return YUDO_NONE;
    return getStickerGetMAX() < COMPLETE_KAIHO_CNT ? YUDO_COLLECT_MORE : YUDO_SECRET_OPEN;
}

// A player who has seen the lead-in once gets it again only when the secret stage can open. Before
// the final stage is cleared the variant is YUDO_NONE, so nothing shows even while the flag is
// unseen.
int Pro::getStickerYudoTiming() const {
    const int variant = checkStickerPop();
    const bool isDue = stickerYudoFlg == PROMPT_UNSEEN ||
                       (stickerYudoFlg == PROMPT_SEEN_ONCE && variant == YUDO_SECRET_OPEN);
    return isDue ? variant : YUDO_NONE;
}

void Pro::setStickerYudoFlg(int state) {
    if (state == stickerYudoFlg) return;
    stickerYudoFlg = state;
    soFlushFlg = true;
}

bool Pro::checkStickerComp() const {
    return getStickerGetMAX() >= tables().getStickerMax() && isCleared(secretStageNo());
}

void Pro::finishCompletePop() {
    // Later calls stop here, so a title picture chosen after completion is not set back to 0.
    if (completeFlg > 0) return;
    completeFlg = 1;
    // The standard title picture carries the completion art from now on.
    selectedTitleMode = 0;
    soFlushFlg = true;
    SysUtil::sendEventUnique("StickerComplete");
}

}  // namespace game
