/*
 * Hooks into the ticks of a playthrough, fails when the stage's pause does not fit the popups, and
 * counts what newly comes into sight. The pause is checked on every tick, the sights only on some.
 * Drawing frames and notes from outside feed the same counts.
 */
#include "playtest/Lookout.h"

#include <ostream>

#include "game/stage/STAGE_BASE.h"
#include "platform/web/WindowlessWebViews.h"
#include "playtest/GameState.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

constexpr int kTicksPerLook = 8;  ///< No popup is up for less.
constexpr int kFrameWidth = 160;

}  // namespace

// A sight counts when it appears, not while it stays: a popup seen at ticks 8, 16 and 24 counts
// once, and again if it is missing at 32 and back at 40.
rt::Subscription Lookout::watch() {
    return playthrough_.ticked.subscribe([this] {
        note("ticks");
        checkPause();
        if (playthrough_.tickCount() % kTicksPerLook != 0) return;
        const auto before = std::exchange(lastInSight_, inSight());
        for (const std::string& sighting : lastInSight_) {
            if (!before.contains(sighting)) note(sighting);
        }
    });
}

void Lookout::checkPause() const {
    const GameState state(playthrough_.main());
    if (!state.stage()) return;
    const bool isStopped = state.stage()->_step == game::STAGE_BASE::STEP_STOP;
    if (state.isUnderPopup() && !isStopped) throw Failure("the stage runs on under a popup that pauses it");
    // Activity excuses a pause without a popup, since something is still under way that may end
    // it.
    if (isStopped && !state.isUnderPopup() && !state.activity())
        throw Failure("the stage is paused for good");
}

// Being a set, it holds two popups of the same name as one sighting.
std::set<std::string> Lookout::inSight() const {
    std::set<std::string> seen;
    const GameState state(playthrough_.main());
    if (!state.scene().empty()) seen.insert("scene " + std::string(state.scene()));
    if (const game::STAGE_BASE* stage = state.stage()) {
        seen.insert("stage " + stage->symbolName());
        if (!stage->endTag.empty()) seen.insert("ending " + stage->symbolName() + " " + stage->endTag);
    }
    if (const auto* page = playthrough_.host().webViews().shown()) seen.insert("page " + page->title());
    screen::forEachShown([&](rt::DisplayObject& object) {
        const auto* clip = dynamic_cast<rt::Clip*>(&object);
        if (!clip || !clip->symbolName().ends_with("Pop")) return;
        // A clip of several frames on its first frame is taken as not yet open. A clip with a
        // single frame can never leave frame 1, so it counts as soon as it is shown.
        const bool isUnopened = clip->totalFrames() > 1 && clip->currentFrame() == 1;
        if (!isUnopened) seen.insert("popup " + clip->symbolName());
    });
    return seen;
}

void Lookout::draw() {
    const rt::Rect view = playthrough_.player().visibleArea();
    // Keeps the proportions of the view: 320 by 480 becomes 160 by 240.
    const QSize size(kFrameWidth, qRound(view.height * kFrameWidth / view.width));
    renderer_.render(playthrough_.player().record(), view, size);
    note("frames drawn");
}

void Lookout::print(std::ostream& out) const {
    // The map is sorted, so the lines come out by name, with "ticks" and "frames drawn" among
    // them.
    for (const auto& [sighting, count] : counts_) out << sighting << ": " << count << '\n';
}

}  // namespace playtest
