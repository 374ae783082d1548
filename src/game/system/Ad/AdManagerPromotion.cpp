// Our own promotion and the app wall.

#include "game/Main.h"
#include "game/promotion/Appjisha.h"
#include "game/promotion/Zengamen.h"
#include "game/system/Ad/AdManager.h"
#include "game/system/SysUtil.h"
#include "runtime/Player.h"
#include "runtime/art/Library.h"

namespace game {

namespace {

rt::PicturePtr pictureNamed(const std::string& name) {
    return name.empty() ? nullptr : rt::player().library().picture(name);
}

}  // namespace

void AdManager::useJishaZengamen(std::string frameName, std::string closeButtonName, double bgAlpha) {
    // Having a value here is what turns the promotion on, even when both names are empty.
    zengamenArt = PromotionArt{std::move(frameName), std::move(closeButtonName), {}};
    zengamenBgAlpha = bgAlpha;
}

void AdManager::useJishaWall(std::string frameName, std::string closeButtonName, std::string titleName) {
    wallArt = PromotionArt{std::move(frameName), std::move(closeButtonName), std::move(titleName)};
}

void AdManager::showJishaZengamen(bool force) {
    if (!zengamenArt) return logDebug("showJishaZengamen() @ 自社全画面は有効化されていません。");
    if (SysUtil::isFirstPlay()) return logDebug("showJishaZengamen() @ 初回プレイなのでスキップ。");
    // `force` lifts only this limit; a first play, or a promotion not in use, has already returned
    // above.
    if (zengamenCnt > 0 && !force)
        return logDebug("showJishaZengamen() @ すでに表示したのでスキップ。cnt=" +
                        std::to_string(zengamenCnt));

    closeInterAdMC();
    closeJishaWall();
    // Hiding comes after the closings, since the wall's stop callback calls `unHideAllAds` and
    // could undo an earlier hiding.
    hideAllAds();
    // The clip is kept after it closes and is shown again, until `closeJishaZengamen` drops it.
    // Art or alpha changed meanwhile reaches only the next one built.
    if (!zengamen) {
        zengamen = rt::make<Zengamen>(rt::player().root(), language);
        zengamen->setStyle(pictureNamed(zengamenArt->frame), pictureNamed(zengamenArt->closeButton),
                           zengamenBgAlpha);
        zengamen->setClosedCallback([this] { unHideAllAds(); });
    }
    zengamen->show();
    ++zengamenCnt;
}

void AdManager::closeJishaZengamen() {
    if (!zengamen) return logDebug("closeJishaZengamen() @ 自社全画面は作成されていません。");
    if (zengamen->isShown()) zengamen->close();
    // The member is emptied before the clip is disposed of, so `isShownJishaZengamen` is already
    // false during that call, and a later show builds a new clip.
    std::exchange(zengamen, nullptr)->dispose();
}

bool AdManager::isShownJishaZengamen() const {
    return zengamen && zengamen->isShown();
}

void AdManager::buildJishaWall() {
    // Callers test `wallArt` first, for it is read below unchecked. A wall painted ahead is reused
    // here when it is shown.
    if (wall) return;
    wall = Appjisha::addTo(*main, {pictureNamed(wallArt->frame), pictureNamed(wallArt->closeButton),
                                   pictureNamed(wallArt->title)});
    wall->setStopCallback([this](int flg) {
        logDebug("jishaWallClosedCallback() @ flg: " + std::to_string(flg));
        unHideAllAds();
    });
}

void AdManager::showJishaWall() {
    if (!wallArt) return logDebug("showJishaWall() @ 自社ウォールは有効化されていません。");
    buildJishaWall();
    closeInterAdMC();
    closeJishaZengamen();
    hideAllAds();
    wall->_start();
}

void AdManager::paintJishaWallAhead() {
    if (!wallArt || isShownJishaWall()) return;
    buildJishaWall();
    wall->paintAhead();
}

void AdManager::closeJishaWall() {
    if (!wall) return logDebug("closeJishaWall() @ 自社ウォールは作成されていません。");
    if (wall->isStart()) wall->call_stop(0);
    std::exchange(wall, nullptr)->_remove();
}

bool AdManager::isShownJishaWall() const {
    return wall && wall->isStart();
}

void AdManager::closeAllAdsAndJisha() {
    // The promotion and the wall go first because their callbacks bring wished-for ads back; the
    // closings further down then drop the wishes and hide the banner again.
    closeJishaZengamen();
    closeJishaWall();
    closeInterAdMC();
    closeFooter();
    closeHeader();
    closeRectan();
}

}  // namespace game
