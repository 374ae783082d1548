// Pro: construction, the mini game and small services.
#include "game/lib/Pro.h"

#include "corvale/utility/Str.h"
#include "game/Main.h"
#include "game/lib/SoundMaster.h"

#include <algorithm>

namespace game {

Pro::Pro(Main& main) : main(main) {}

void Pro::loadTables() const {
    main.tables->loadStageData();
}

Tables& Pro::tables() const {
    return *main.tables;
}

bool Pro::updateMinigameBestScore(int score) {
    // Equalling the best is not a new best. A better score only marks the progress for the
    // deferred save.
    if (score <= miniGameBestScore) return false;
    miniGameBestScore = score;
    soFlushFlg = true;
    return true;
}

int Pro::getTrophyIndexByScore(int score) {
    // Needs the thresholds in ascending order. A score of 15 finds 20 at index 2 and returns 1; 9
    // finds index 0 and returns -1.
    const auto firstUnreached = std::ranges::upper_bound(MINIGAME_TROPHY_SCORES, score);
    return static_cast<int>(firstUnreached - MINIGAME_TROPHY_SCORES.begin()) - 1;
}

void Pro::playMainBgm() {
    main.soundMaster->playBGM("BGM_MAIN");
}

std::string Pro::kaigyo_henkan(const std::string& text) {
    using corvale::Str;
    // Only a text that is exactly this word becomes empty.
    if (text == "none") return "";
    return Str::replaceAll(Str::replaceAll(text, "@", "\r"), "＠", "\r");
}

}  // namespace game
