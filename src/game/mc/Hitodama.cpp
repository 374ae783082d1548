/*
 * Moves a sprite one step per `play_loop` call until it reaches `END_X`; `_stat` is 1 on the way
 * and 0 once it has ended. `_start` picks the rare look, which can be tapped, or the normal one. A
 * tap only sets `_touchFlg`, and `itemGet` ends the flight.
 */
#include "game/mc/Hitodama.h"

#include "corvale/utility/McUtil.h"
#include "game/Main.h"
#include "game/system/Input/MyClickManager.h"

namespace game {

using corvale::McUtil;

Hitodama::Hitodama() : Clip("obake/Hitodama"), main(*Main::getInstance()) {}

void Hitodama::_start(bool isTouchTemp) {
    _isGhost = isTouchTemp;
    _stat = 1;
    show();
    setAlpha(0.8);
    showPictures(_isGhost);
    if (_isGhost) {
        McUtil::enableTap(this);
        main.myClickManager->addEventListenerDown(*this, [this](auto&) {
            // The listener stays after the sprite reaches `END_X`, so the test ignores taps from
            // then on.
            if (_stat != 0) _touchFlg = 1;
        });
    } else {
        McUtil::disableTap(this);
    }
}

void Hitodama::play_loop() {
    if (_stat == 0) return;
    setX(x() + SPEED);
    if (x() >= END_X) _stat = 0;
}

void Hitodama::itemGet() {
    // Only a tappable sprite still on its way can be collected, and only once, as both conditions
    // are cleared below.
    if (_stat == 0 || !_isGhost) return;
    _isGhost = false;
    _stat = 0;
    _touchFlg = 0;
    hide();
    McUtil::disableTap(this);
    main.myClickManager->removeEventListener(*this);
}

void Hitodama::_remove() {
    McUtil::stopAllClipsWithChildren(this);
    main.myClickManager->removeEventListenerAll(*this);
    removeChildren();
}

void Hitodama::hold(bool isHeld) {
    // Halts only the inner animation; `play_loop` still moves the sprite.
    isHeld ? hitodama->stop() : hitodama->play();
}

void Hitodama::showPictures(bool isRare) {
    for (const char* name : {"normal", "normal_back", "rare", "rare_back"}) hitodama->child(name)->hide();
    const char* front = isRare ? "rare" : "normal";
    hitodama->child(front)->show();
    hitodama->child(std::string(front) + "_back")->show();
}

}  // namespace game
