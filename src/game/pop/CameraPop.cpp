/*
 * Keeps one photo and its tile from `_open` until `_remove`, and shares the picture that the
 * holder has at that time.
 */
#include "game/pop/CameraPop.h"

namespace game {

void CameraPop::_open(rt::PicturePtr image, int tile) {
    openCommon();
    tileNo = tile;
    photo.show(std::move(image));
    setShareLine(selectedStageLine(), "_dialogMC.shareTxt");
}

void CameraPop::setCallBackFunction(std::function<void(int)> callback) {
    // `tileNo` is read when the callback runs, not here, so the callback may be set before `_open`
    // names the tile.
    callBackFunction = [this, callback = std::move(callback)] { callback(tileNo); };
}

void CameraPop::openEnd() {
    BasePop::openEnd();
    if (openEndCallBackFunc) openEndCallBackFunc();
}

void CameraPop::_remove() {
    photo.show(nullptr);
    openEndCallBackFunc = nullptr;
    BasePop::_remove();
}

}  // namespace game
