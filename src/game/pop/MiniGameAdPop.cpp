/*
 * Reports the choice between going on and stopping through `adFlg` and `noFlg`, which `_loop` sets
 * from the latched code. `noFlg` also decides what `frameEnd` does.
 */
#include "game/pop/MiniGameAdPop.h"

#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/Main.h"

namespace game {

using corvale::McUtil;

MiniGameAdPop::MiniGameAdPop() : BasePop("MiniGameAdPop", Timeline{.openEnd = 15, .closeEnd = 31}) {
    main.buttonManager->addLatchButton(*_adBtn, btnFlg, CONTINUE);
    addLatchCloseButton(_closeBtn, CLOSE);
}

void MiniGameAdPop::_open() {
    // A `noFlg` left at 1 from an earlier stop would make `frameEnd` skip `park()` in the new
    // round.
    noFlg = adFlg = 0;
    openCommon();
    changeAdBtnEnabled(true);
}

void MiniGameAdPop::_loop() {
    if (!isReady()) return;
    switch (std::exchange(btnFlg, 0)) {
        // Only the flag changes; the popup stays open and both buttons keep their taps until
        // someone else acts.
        case CONTINUE: adFlg = 1; break;
        case CLOSE:
            noFlg = 1;
            changeAdBtnEnabled(false);  // A run has one outcome: no continue after the stop.
            closeCommon();
            break;
    }
}

void MiniGameAdPop::changeAdBtnEnabled(bool enabled) {
    const auto setTaps = enabled ? McUtil::enableTapAll : McUtil::disableTapAll;
    setTaps({_adBtn, _closeBtn}, true);
}

void MiniGameAdPop::frameEnd() {
    // After a stop the base handles the frame end as usual; until then the popup parks.
    if (noFlg > 0) return BasePop::frameEnd();
    park();
}

}  // namespace game
