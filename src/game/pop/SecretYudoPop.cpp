/*
 * Puts a sticker message in front of the inherited review question. `_open` picks the message by
 * the timing stored in `Pro`; its OK button records that it was seen, then leads to the question
 * or closes the popup.
 */
#include "game/pop/SecretYudoPop.h"

#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "runtime/display/TextField.h"

namespace game {

// `yet` shows how many stickers are still to be collected, `fill` the full target. With a target
// of 50 and 30 collected, `yet` would read 20. Both numbers are fixed at construction, so a later
// change in the count does not show.
SecretYudoPop::SecretYudoPop()
    : BaseReviewPop("SecretYudoPop", {.openEnd = 12, .closeEnd = 23}),
      yet(addLeadIn("yet", Pro::COMPLETE_KAIHO_CNT - main.pro->getStickerGetMAX(), YET_OK)),
      fill(addLeadIn("fill", Pro::COMPLETE_KAIHO_CNT, FILL_OK)) {}

rt::Ref<rt::Clip> SecretYudoPop::addLeadIn(std::string_view name, int stickerCount, int okCode) {
    // Registering the message with the base lets `showPanel` hide it when the question takes over.
    const auto panel = addPanel(name);
    panel->child<rt::TextField>("stickerText")->setText(std::to_string(stickerCount));
    main.buttonManager->addLatchButton(*panel->child("OKbtn"), btnFlg, okCode);
    return panel;
}

void SecretYudoPop::_open() {
    switch (main.pro->getStickerYudoTiming()) {
        case Pro::YUDO_SECRET_OPEN: showPanel(fill); break;
        case Pro::YUDO_COLLECT_MORE: showPanel(yet); break;
        // For other timings no panel matches null, so the dialog opens with all of them hidden.
        default: showPanel(nullptr);
    }
    openCommon();
    Main::playSE("SE_BUTTON");
}

void SecretYudoPop::onButton(int code) {
    if (code != YET_OK && code != FILL_OK) return BaseReviewPop::onButton(code);
    main.pro->setStickerYudoFlg(code == YET_OK ? Pro::PROMPT_SEEN_ONCE : Pro::PROMPT_DONE);
    // Someone whose review flag is already PROMPT_DONE is not asked again.
    main.pro->getReviewFlg() == Pro::PROMPT_DONE ? closeCommon() : askQuestion();
}

}  // namespace game
