/*
 * Gives share popups their two buttons, their text and helpers for their picture. A subclass fills
 * `shareStr` through `setShareLine` and supplies `getShareBitmapData`, which is called at the
 * moment the share button is served. `_loop` passes the latched code to `onButton`, which
 * subclasses extend with codes from FIRST_OWN_BUTTON up.
 */
#include "game/pop/BaseSharePop.h"

#include "corvale/utility/McUtil.h"
#include "game/ButtonManager.h"
#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/system/SysUtil.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
constexpr int PHOTO_WIDTH = 796;
constexpr int PHOTO_HEIGHT = 646;
constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;
}  // namespace

BaseSharePop::BaseSharePop(std::string_view symbol, const std::string& controls)
    : BasePop(symbol), shareUrl("https://" + main.domain + "/" + main.scheme) {
    main.buttonManager->addLatchButton(*child(controls + "._shareBtn"), btnFlg, SHARE);
    addLatchCloseButton(child(controls + "._closeBtn"), CLOSE);
}

bool BaseSharePop::_loop() {
    // Returning here leaves `btnFlg` untouched, so a code already latched is kept until the popup
    // is ready.
    if (!isReady()) return false;
    onButton(std::exchange(btnFlg, 0));
    return true;
}

void BaseSharePop::onButton(int code) {
    if (code == CLOSE) closeCommon();
    if (code == SHARE) SysUtil::openShare(shareStr, getShareBitmapData());
}

void BaseSharePop::setShareLine(const std::string& line) {
    shareStr = line + main.ShearURL() + "\n#" + main.appName;
}

void BaseSharePop::setShareLine(const std::string& line, std::string_view previewField) {
    // The two texts differ on purpose: `shareStr` gets the links from `main.ShearURL()`, while the
    // field shows `shareUrl`, built once in the constructor.
    setShareLine(line);
    child<rt::TextField>(previewField)->setText(line + "\nアプリ→" + shareUrl + "\n#" + main.appName);
}

std::string BaseSharePop::selectedStageLine() const {
    const int stageNo = main.pro->getStageSelectNo();
    return "ステージ" + std::to_string(stageNo) + " - " + main.tables->getStageName(stageNo);
}

// The clip is returned so that a subclass can keep it as the source of its picture; CompletePop
// does so in a field initialiser.
rt::Ref<rt::Clip> BaseSharePop::hidePhotoSet() {
    const auto photoSet = child("_dialogMC._satueiSetMC");
    photoSet->hide();
    corvale::McUtil::disableTap(photoSet);
    return photoSet;
}

void BaseSharePop::updateHaikei(const rt::Clip& photoSet) {
    photoSet.child("haikei_special")->show();
    photoSet.child("haikei_normal")->hide();
}

rt::PicturePtr BaseSharePop::photograph(const rt::Clip& photoSet) {
    // Moves the origin to the middle of the picture, 398 across and 323 down. Without this, art
    // left of or above the origin would fall outside the capture.
    const auto toCentre = rt::Matrix::translation(PHOTO_WIDTH / 2.0, PHOTO_HEIGHT / 2.0);
    return rt::capture(photoSet, PHOTO_WIDTH, PHOTO_HEIGHT, toCentre, OPAQUE_WHITE);
}

}  // namespace game
