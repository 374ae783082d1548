#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "playtest/Hand.h"
#include "playtest/Script.h"
#include "runtime/display/Clip.h"

namespace playtest {

/// What `expect` and `until` ask of a playthrough.
class Conditions {
public:
    /// Says what is the case instead; nothing when the condition holds.
    using Check = std::function<std::optional<std::string>()>;

    explicit Conditions(Playthrough& playthrough);

    /// Reads the words after `expect`, and fails unless it is so.
    void expect(Words& words);
    /// Reads the words after `until`, and ticks until it is so.
    void until(Words& words);
    /// An input command begins.
    void forgetSounds() {
        sounds_.clear();
        cues_.clear();
    }

private:
    game::STAGE_BASE& stage() const;
    Check onObject(const std::string& path, const std::string& kind, Words& words) const;

    void noteLabels(const game::STAGE_BASE& running);
    void expectEnding(Words& words);
    void expectPlaying(Words& words);
    void expectItems(Words& words);
    void expectTile(Words& words);
    void expectCheckpoint(Words& words);
    void expectScene(Words& words);
    void expectState(Words& words);
    void expectStickers(Words& words);
    void expectSaved(Words& words);
    void expectText(Words& words);
    void expectSound(Words& words);
    void expectCue(Words& words);
    void expectArrow(Words& words);
    void expectMusic(Words& words);
    void expectPage(Words& words);
    void expectOpened(Words& words);

    Playthrough& playthrough_;
    Hand hand_{playthrough_};
    std::set<std::string> sounds_;                     ///< Started since the last input command.
    std::set<std::string> cues_;                       ///< Labels that sounded since then.
    std::weak_ptr<rt::DisplayObject> endingStage_;     ///< The stage that was last seen to play an ending.
    std::weak_ptr<rt::DisplayObject> reportingStage_;  ///< The stage that was last seen to report one,
    long reportedAt_ = 0;                              ///< on this tick.
    std::weak_ptr<const rt::DisplayObject> labelledStage_;  ///< The stage whose labels these are.
    /// What each clip of that stage shows, held weakly: a later clip may stand where a gone one stood.
    std::map<std::weak_ptr<const rt::DisplayObject>, std::string, std::owner_less<>> labelOf_;
    std::map<std::string, long> labelEnteredAt_;  ///< When a clip of it last came to each label.
    int cuedStart_ = 0;                           ///< The start of the game whose cues `cued_` hears.
    rt::Subscription heard_;
    rt::Subscription cued_;
    rt::Subscription ticked_;
};

}  // namespace playtest
