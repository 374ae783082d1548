#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "runtime/draw/Picture.h"

namespace game {

class Main;

/// Hands out the library's pictures by stage and number, and keeps them for the whole run.
/// A picture that is missing gives the fallback where one is named, and null otherwise.
class BitmapDataMaster {
public:
    static constexpr const char* stickerTag = "STICKER_BMP_";
    /// The stages whose card looks different once they are cleared.
    static constexpr std::array<std::string_view, 8> CLEARED_LOOK_STAGES{
        "STICKER", "SCIENCE", "SANPO", "ROSE", "ROBOT", "GEKI", "FRIEND", "LAST"};

    explicit BitmapDataMaster(Main& main) : main(main) {}

    /// Falls back on the sample item, at full size.
    rt::PicturePtr getItemBmp(const std::string& name, double scale = 1);
    rt::PicturePtr getTitleBmp(int stageNo, int n);
    /// The scale of the first call holds.
    rt::PicturePtr getTrophyBmp(int n, double scale = 1);
    /// Falls back on stage 1's.
    rt::PicturePtr getStageGreyBmp(int stageNo);
    /// Falls back on stage 1's. Only some stages look different once they are cleared.
    rt::PicturePtr getStageBmp(int stageNo, int n, double scale = 1, bool cleared = false);
    rt::PicturePtr getCutInStageBmp(int stageNo);
    /// `index` counts over all stickers.
    rt::PicturePtr getStickerBmp(int index);
    rt::PicturePtr sharePopSampleBmp();
    /// The scale of the first call holds. Falls back on the sample character.
    rt::PicturePtr getCharacterBmp(int n, double scale = 1);
    rt::PicturePtr getStageNoBMP(int stageNo, bool selected);
    rt::PicturePtr startBtneBmp(int n);

private:
    using Cache = std::map<std::string, rt::PicturePtr>;

    bool isBeyondLastStage(int stageNo) const;
    // These give the cache's entry, which takes a fallback when it is still null.
    rt::PicturePtr& plain(const std::string& name);
    rt::PicturePtr& scaled(const std::string& key, const std::string& name, double scale);

    Main& main;
    Cache GAME_BMP_DIC;
    Cache STICKER_BMP_ARR;
};

}  // namespace game
