#pragma once

#include "game/mc/PictureHolder.h"
#include "game/pop/BaseSharePop.h"

namespace game {

/// Shows a photo of the stage and offers to share it. Its close callback gets the tile that was photographed.
class CameraPop : public BaseSharePop {
public:
    CameraPop() : BaseSharePop("CameraPop") {}

    void _open(rt::PicturePtr image, int tile);
    void setCallBackFunction(std::function<void(int tileNo)> callback);
    void setOpenEndCallBackFunction(std::function<void()> callback) {
        openEndCallBackFunc = std::move(callback);
    }
    void openEnd() override;
    rt::PicturePtr getShareBitmapData() const override { return photo.picture(); }
    void _remove() override;

private:
    PictureHolder photo{*child("_dialogMC._photoMC")};
    int tileNo = 0;
    std::function<void()> openEndCallBackFunc;
};

}  // namespace game
