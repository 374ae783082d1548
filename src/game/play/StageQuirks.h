#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// What the game screen does differently for one stage, beyond the columns of the stage table.
struct StageQuirks {
    /// What a retry plays for a stage that has music of its own.
    enum class RetryMusic { Own, Main, None };

    /// A value that holds when the run starts at a certain checkpoint (`Pro::GameStepFlg`).
    struct AtCheckpoint {
        int checkpoint;
        int value;
    };

    static const StageQuirks& of(std::string_view stageTag);
    /// The stages that have quirks.
    static std::vector<std::string_view> tags();

    std::vector<int> startItems;
    std::optional<int> startItemsCheckpoint;  ///< The start items come only at this checkpoint.
    bool hidesItemBoxAtFirst = false;         ///< On a fresh run, until the stage asks for it.
    int pairedItem = 0;                       ///< This item comes in twos,
    int pairPicture = 0;                      ///< and its notice shows the picture of this one.

    double secondTileX = -640;
    std::optional<AtCheckpoint> retryTile;

    int startButtonFrame = 1;
    std::optional<AtCheckpoint> laterStartButtonFrame;
    double startButtonLift = 0;
    bool startButtonSilent = false;

    bool ticksUnderFadingCard = false;
    bool cardSilencesMusic = false;  ///< Also when the stage claims no music of its own.
    bool cardStartsMusic = true;
    RetryMusic retryMusic = RetryMusic::Own;
};

}  // namespace game
