#pragma once

#include <array>

#include "game/mc/PictureHolder.h"
#include "game/pop/BaseSharePop.h"

namespace game {

/// Shares the stage that is being played.
class StageSharePop : public BaseSharePop {
public:
    StageSharePop();

    void _open(int stageNo);
    rt::PicturePtr getShareBitmapData() const override { return photograph(*_satueiSetMC); }
    void _remove() override;

private:
    /// The stage as the screen or the photo set shows it.
    struct Poster {
        PictureHolder thumbnail;
        PictureHolder title;
        rt::Ref<rt::Clip> stageNoMC;
    };

    rt::Ref<rt::Clip> _stageShare = child("_dialogMC._stageShare");
    rt::Ref<rt::Clip> _satueiSetMC = hidePhotoSet();
    std::array<Poster, 2> posters;
};

}  // namespace game
