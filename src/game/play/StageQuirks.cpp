/*
 * Holds the table of stage exceptions and looks them up by stage tag. An entry names only the
 * fields that differ, and the others keep the defaults of `StageQuirks`; MONEY, for instance,
 * changes nothing but `secondTileX`, from -640 to -370.
 */
#include "game/play/StageQuirks.h"

#include <map>

namespace game {

namespace {

// The table is built on first use and never changed, so references to its entries stay valid.
// Fields must be named in the order in which the struct declares them.
const std::map<std::string_view, StageQuirks>& quirks() {
    using RetryMusic = StageQuirks::RetryMusic;
    using AtCheckpoint = StageQuirks::AtCheckpoint;
    constexpr double TILE_STANDARD_POS_X_MONEY = -370;
    static const std::map<std::string_view, StageQuirks> QUIRKS{
        {"MONEY", {.secondTileX = TILE_STANDARD_POS_X_MONEY}},
        {"GACHA", {.startItems = {1, 3, 3}, .startItemsCheckpoint = 1, .pairedItem = 3, .pairPicture = 4}},
        {"OBAKE", {.ticksUnderFadingCard = true}},
        {"DANGO", {.cardSilencesMusic = true, .retryMusic = RetryMusic::None}},
        {"OMAMAGOTO", {.startItems = {1, 2, 3}, .hidesItemBoxAtFirst = true}},
        {"SHOMIN", {.retryTile = AtCheckpoint{1, 1}}},
        {"RALLY", {.cardSilencesMusic = true, .cardStartsMusic = false, .retryMusic = RetryMusic::None}},
        {"TRAIN", {.startButtonFrame = 4, .laterStartButtonFrame = AtCheckpoint{3, 5}}},
        {"KENTEI",
         {.startButtonFrame = 3,
          .startButtonLift = 7,
          .startButtonSilent = true,
          .cardStartsMusic = false,
          .retryMusic = RetryMusic::Main}},
        {"ROBOT", {.retryMusic = RetryMusic::Main}},
    };
    return QUIRKS;
}

}  // namespace

// A tag without an entry is normal and gets the shared defaults.
const StageQuirks& StageQuirks::of(std::string_view stageTag) {
    static const StageQuirks NONE;
    const auto found = quirks().find(stageTag);
    return found == quirks().end() ? NONE : found->second;
}

// The tags come in alphabetical order, as the map keeps them, and point at string literals that
// outlive the list.
std::vector<std::string_view> StageQuirks::tags() {
    std::vector<std::string_view> tags;
    for (const auto& [tag, quirk] : quirks()) tags.push_back(tag);
    return tags;
}

}  // namespace game
