#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "playtest/Hand.h"
#include "playtest/Script.h"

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
    void forgetSounds() { sounds_.clear(); }

private:
    game::STAGE_BASE& stage() const;
    Check onObject(const std::string& path, const std::string& kind, Words& words) const;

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
    void expectMusic(Words& words);
    void expectPage(Words& words);
    void expectOpened(Words& words);

    Playthrough& playthrough_;
    Hand hand_{playthrough_};
    std::set<std::string> sounds_;                  ///< Started since the last input command.
    std::weak_ptr<rt::DisplayObject> endingStage_;  ///< The stage that was last seen to play an ending.
    rt::Subscription heard_;
    rt::Subscription ticked_;
};

}  // namespace playtest
