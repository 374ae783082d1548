#pragma once

#include <string>

#include "game/system/Sound/MySoundManager.h"

namespace game {

/// `SoundMaster` for code that has no `Main` at hand. Calls do nothing until the running game has called
/// `regist`.
class SoundDG {
public:
    static void regist();

    static void addBGM(const std::string& name, const std::string& symbol, double startMs, int loops,
                       double volume = VOLME_30, bool immediate = false);
    static void addSE(const std::string& name, const std::string& symbol, double startMs, int loops,
                      double volume = VOLME_80, bool immediate = false);
    static void setLoopFade(const std::string& name, int msec = MySoundManager::DEFAULT_FADE_MS);
    static void playSE(const std::string& name);
    static void stopSE(const std::string& name);
    static void playBGM(const std::string& name);
    static void playFadeBGM(const std::string& name);
    static void stopBGM();
    static void stopFadeBGM();
};

}  // namespace game
