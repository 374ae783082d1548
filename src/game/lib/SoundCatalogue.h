#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/system/Sound/SoundVolumes.h"

namespace game {

class MySoundManager;

/// What a frame label does to the sound effects when its clip is polled.
struct SoundCue {
    std::string sound;   ///< The effect it names.
    bool stops = false;  ///< It stops that effect rather than starting it.
};

/// "SE_x" starts the effect SE_x and "STOP_SE_x" stops it; every other label is silent, whatever it holds
/// (such as "ROSE_SWIPE_CASE"). The game and the art check read labels alike through this.
std::optional<SoundCue> isCue(std::string_view label);

/// Every sound of the game. Tools can ask it without a running game.
class SoundCatalogue {
public:
    struct Row {
        std::string_view name;
        std::string_view symbol = name;  ///< The file that it plays.
        double startMs = 0;
        int loops = 1;  ///< Plays in all.
        double volume = VOLME_100;
    };

    static std::span<const Row> effects();
    static std::span<const Row> tracks();
    static bool hasEffect(std::string_view name);
    static void registerIn(MySoundManager& manager);
};

}  // namespace game
