/*
 * Prepares the parts of an ending card and starts their entrances on request. The constructor
 * hides the title, the effect and the score; separate calls then bring in the score, the
 * illustration and the animations. The derived cards tell when the title has come to rest and
 * which buttons pop in.
 */
#include "game/mc/result/StageResultBase.h"

#include <algorithm>

#include "corvale/utility/McUtil.h"
#include "runtime/display/TextField.h"

namespace game {

using corvale::McUtil;

namespace {

constexpr int SCORE_SHOWN_MAX = 9999;
/// Where the entrances of the title and of a button start.
constexpr int ENTRY_FRAME = 2;

// Only the top is capped: 12000 becomes "9999", while 350 stays "350".
std::string scoreText(int score) {
    return std::to_string(std::min(score, SCORE_SHOWN_MAX));
}

void holdBack(rt::Clip& clip) {
    clip.hide();
    McUtil::disableTap(clip);
    McUtil::stopAllClips(clip);
}

}  // namespace

StageResultBase::StageResultBase(std::string_view symbol) : Clip(symbol) {
    setTitle(child("_titleMC"));
    setSh(child("_shMC"));
    setAdWaku(child("_adwakuMC"));
    setEffect(child("_effectMC"));
    setScore(child("_score"));
}

void StageResultBase::setTitle(rt::Ref<rt::Clip> clip) {
    titleMC = std::move(clip);
    holdBack(*titleMC);
    // Parks the title where its entrance starts, so that startTitleLogoAnim() has only to show it
    // and let it play.
    titleMC->gotoAndStop(ENTRY_FRAME);
}

void StageResultBase::setSh(rt::Ref<rt::Clip> clip) {
    shMC = std::move(clip);
    McUtil::disableTap(shMC);
}

void StageResultBase::setAdWaku(rt::Ref<rt::Clip> clip) {
    adWakuMC = std::move(clip);
    McUtil::disableTap(adWakuMC);
}

void StageResultBase::setEffect(rt::Ref<rt::Clip> clip) {
    effectMC = std::move(clip);
    holdBack(*effectMC);
}

void StageResultBase::setScore(rt::Ref<rt::Clip> clip) {
    score = std::move(clip);
    score->hide();
    McUtil::disableTap(score);
}

void StageResultBase::dispScore(int currentscore, int bestScore) {
    score->show();
    score->child<rt::TextField>("scoreText")->setText(scoreText(currentscore));
    score->child<rt::TextField>("bestText")->setText("BEST " + scoreText(bestScore));
}

void StageResultBase::setIllustration(const rt::Ref<rt::Clip>& picture) {
    shMC->removeChildren();
    shMC->addChild(picture);
}

void StageResultBase::startTitleLogoAnim(std::string_view /*stageTag*/) {
    for (const auto& clip : {titleMC, effectMC}) {
        clip->show();
        McUtil::playAllClips(clip);
    }
}

void StageResultBase::startShAnim() {
    McUtil::playAllClips(shMC);
}

// The names must match children of the card's art. A button that already ran its entrance starts
// it again.
void StageResultBase::popIn(std::initializer_list<const char*> buttonNames) {
    for (const char* name : buttonNames) {
        child(name)->show();
        child(name)->gotoAndPlay(ENTRY_FRAME);
    }
}

void StageResultBase::_remove() {
    // Drops the references as well as the children, so no method that uses the parts may run after
    // this.
    titleMC = score = shMC = adWakuMC = effectMC = nullptr;
    removeChildren();
}

}  // namespace game
