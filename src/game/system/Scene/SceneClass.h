#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

/// Names a scene class, so that asking for a scene needs no scene's header.
enum class SceneClass { TitleScene, GameScene, SelectScene, StickerScene };

constexpr std::string_view nameOf(SceneClass sceneClass) {
    constexpr std::array<std::string_view, 4> NAMES{"TitleScene", "GameScene", "SelectScene", "StickerScene"};
    return NAMES[static_cast<std::size_t>(sceneClass)];
}

}  // namespace game
