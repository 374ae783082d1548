/*
 * Builds a picture's library name from a stage tag or a number, looks it up and caches the result
 * by key. Both plain and scaled return a reference to the map entry, so a getter can write its
 * fallback into the entry of the missing picture. That reference survives the fallback's own
 * lookup, because inserting into a std::map does not move existing entries. An entry that is still
 * null is searched for again at the next call.
 */
#include "game/lib/BitmapDataMaster.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "corvale/utility/BitmapUtil.h"
#include "corvale/utility/Str.h"
#include "game/Main.h"
#include "game/Tables.h"
#include "game/lib/Pro.h"
#include "runtime/Player.h"
#include "runtime/art/Library.h"

namespace game {

namespace {

constexpr const char* UNIMPLEMENTED = "UNIMPLEMENTED_BMP";
constexpr const char* SAMPLE_ITEM = "ITEM_BMP_SAMPLE";

// The scale becomes part of the key, as a percentage: 0.5 appends 50 and 1 appends 100. Sizes of
// one picture thus stay apart, and apart from the unscaled one that plain keeps under the bare
// name.
std::string keyAtScale(const std::string& name, double scale) {
    return name + "_" + corvale::Str::fromNumber(scale * 100);
}

rt::PicturePtr& load(rt::PicturePtr& entry, const std::string& name) {
    if (!entry) entry = rt::player().library().findPicture(name);
    return entry;
}

}  // namespace

bool BitmapDataMaster::isBeyondLastStage(int stageNo) const {
    return stageNo > main.tables->getMaximumStageNum();
}

rt::PicturePtr& BitmapDataMaster::plain(const std::string& name) {
    return load(GAME_BMP_DIC[name], name);
}

rt::PicturePtr& BitmapDataMaster::scaled(const std::string& key, const std::string& name, double scale) {
    rt::PicturePtr& entry = GAME_BMP_DIC[key];
    // The original sits in the entry only until its resized copy replaces it. A filled entry skips
    // this line, so a picture is not scaled twice.
    if (!entry && load(entry, name)) entry = corvale::BitmapUtil::resize(entry, scale, scale);
    return entry;
}

rt::PicturePtr BitmapDataMaster::getItemBmp(const std::string& name, double scale) {
    rt::PicturePtr& entry = scaled(keyAtScale(name, scale), name, scale);
    // The sample goes under the key of the missing picture, so later calls find it without a
    // search. It keeps its full size even when the request was for 0.5.
    if (!entry) entry = scaled(keyAtScale(SAMPLE_ITEM, 1), SAMPLE_ITEM, 1);
    return entry;
}

rt::PicturePtr BitmapDataMaster::getTitleBmp(int stageNo, int n) {
    return plain("TITLE_BMP_" + main.tables->getStageTag(stageNo) + "_" + std::to_string(n));
}

rt::PicturePtr BitmapDataMaster::getTrophyBmp(int n, double scale) {
    const std::string name = "TROPHY_BMP_" + std::to_string(n);
    return scaled(name, name, scale);
}

rt::PicturePtr BitmapDataMaster::getStageGreyBmp(int stageNo) {
    if (isBeyondLastStage(stageNo)) return plain(UNIMPLEMENTED);
    rt::PicturePtr& entry = plain("STAGE_GREY_BMP_" + main.tables->getStageTag(stageNo));
    // Excluding stage 1 ends the recursion: if its own picture is missing too, the result is null.
    if (!entry && stageNo != 1) entry = getStageGreyBmp(1);
    return entry;
}

rt::PicturePtr BitmapDataMaster::getStageBmp(int stageNo, int n, double scale, bool cleared) {
    std::string name = UNIMPLEMENTED;
    if (!isBeyondLastStage(stageNo)) {
        const std::string tag = main.tables->getStageTag(stageNo);
        // For tag ROSE and n = 2, a cleared stage gives STAGE_BMP_ROSE_CLEAR_2. An uncleared one,
        // or a tag outside the list, goes without the CLEAR part.
        const bool looksCleared = cleared && std::ranges::count(CLEARED_LOOK_STAGES, tag) > 0;
        name = "STAGE_BMP_" + tag + (looksCleared ? "_CLEAR_" : "_") + std::to_string(n);
    }
    rt::PicturePtr& entry = scaled(keyAtScale(name, scale), name, scale);
    if (!entry && stageNo != 1) entry = getStageBmp(1, n, scale);
    return entry;
}

rt::PicturePtr BitmapDataMaster::getCutInStageBmp(int stageNo) {
    if (isBeyondLastStage(stageNo)) return plain(UNIMPLEMENTED);
    return plain("CUT_IN_STAGE_BMP_" + main.tables->getStageTag(stageNo));
}

rt::PicturePtr BitmapDataMaster::getStickerBmp(int index) {
    const std::string name = main.pro->getStickerTag(index);
    return load(STICKER_BMP_ARR[name], name);
}

rt::PicturePtr BitmapDataMaster::sharePopSampleBmp() {
    return plain(std::string(stickerTag) + "1");
}

rt::PicturePtr BitmapDataMaster::getCharacterBmp(int n, double scale) {
    const std::string name = "CHARACTER_BMP_" + std::to_string(n);
    rt::PicturePtr& entry = scaled(name, name, scale);
    // Going through getItemBmp adds a second fallback: if the sample character is missing as well,
    // the sample item is used.
    if (!entry) entry = getItemBmp("CHARACTER_BMP_SAMPLE");
    return entry;
}

rt::PicturePtr BitmapDataMaster::getStageNoBMP(int stageNo, bool selected) {
    if (isBeyondLastStage(stageNo)) return plain(UNIMPLEMENTED);
    return plain((selected ? "STAGENO_BMP_ON_" : "STAGENO_BMP_OFF_") + std::to_string(stageNo));
}

rt::PicturePtr BitmapDataMaster::startBtneBmp(int n) {
    return plain("START_BTN_BMP_" + std::to_string(n));
}

}  // namespace game
