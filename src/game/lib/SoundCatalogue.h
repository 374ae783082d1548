#pragma once

#include <span>
#include <string_view>

#include "game/system/SoundVolumes.h"

namespace game {

class MySoundManager;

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
