/*
 * Adds a trophy to the stage card, hidden until changeStage finds stage 25 cleared with a best
 * score that earns one.
 */
#include "game/mc/select/SelectWakuAnim1MC.h"

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/mc/Trophy.h"

namespace game {

namespace {

constexpr double STANDARD_SCALE = 0.8;
constexpr int MINI_GAME_STAGE_NO = 25;

}  // namespace

SelectWakuAnim1MC::SelectWakuAnim1MC()
    : SelectWakuBaseMC("SelectWakuAnim1MC"), trophy(dialogMC->adopt<Trophy>("trophy")) {
    trophy->hide();
    setStdScale(STANDARD_SCALE);
}

void SelectWakuAnim1MC::changeStage(int number) {
    SelectWakuBaseMC::changeStage(number);
    // The base call has to come first, since state() reads the stage number that it stores.
    if (number != MINI_GAME_STAGE_NO || state() < Tables::STEP_CLEAR_TAIKI) return;
    const int trophyNo = Pro::getTrophyIndexByScore(main.pro->getMinigameBestScore());
    // A negative index means no trophy, which stays hidden.
    if (trophyNo < 0) return;
    trophy->_start(trophyNo);
    trophy->show();
}

void SelectWakuAnim1MC::_remove() {
    trophy->_remove();
    SelectWakuBaseMC::_remove();
}

}  // namespace game
