#pragma once

#include <optional>
#include <vector>

namespace game {

/// What the game screen does differently for one stage, beyond the columns of the stage table. A stage
/// that has any gives them to its base in its own file; the default is none.
struct StageQuirks {
    /// What a retry plays for a stage that has music of its own.
    enum class RetryMusic { Own, Main, None };

    /// A value that holds when the run starts at a certain checkpoint (`Pro::GameStepFlg`).
    struct AtCheckpoint {
        int checkpoint;
        int value;
    };

    std::vector<int> startItems;
    std::optional<int> startItemsCheckpoint;  ///< The start items come only at this checkpoint.
    bool hidesItemBoxAtFirst = false;         ///< On a fresh run, until the stage asks for it.
    int pairedItem = 0;                       ///< This item comes in twos,
    int pairPicture = 0;                      ///< and its notice shows the picture of this one.

    double secondTileX = -640;
    std::optional<AtCheckpoint> retryTile;

    int startButtonFrame = 1;  ///< Where a run starts, unless `STAGE_BASE::startButtonFrame` says otherwise.
    double startButtonLift = 0;
    bool startButtonSilent = false;

    bool ticksUnderFadingCard = false;
    bool cardSilencesMusic = false;  ///< Also when the stage claims no music of its own.
    bool cardStartsMusic = true;
    RetryMusic retryMusic = RetryMusic::Own;
};

}  // namespace game
