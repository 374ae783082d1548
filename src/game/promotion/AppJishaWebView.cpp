/*
 * Decides when the wall's page is loaded, shown or reloaded, and reports the outcome to the wall.
 * startFlg says whether the wall wants the page, and _ngFlg how the last load ended. The two are
 * independent: a load that ends after _stop is remembered as good but not shown, and the next
 * _start shows it at once.
 */
#include "game/promotion/AppJishaWebView.h"

#include "game/promotion/Appjisha.h"
#include "runtime/Player.h"

namespace game {

AppJishaWebView::AppJishaWebView(Appjisha& wall, int displayHeight)
    : _parentJisha(wall),
      page(NativeWebViewPackage::TYPE_WALL, "/prof/index_ver3.php",
           {{"width", std::to_string(static_cast<int>(rt::kStageWidth) - Appjisha::FRAME_WIDTH)},
            {"height", std::to_string(displayHeight - Appjisha::FRAME_HEIGHT)}},
           {.onComplete = [this] { onComplete(); },
            .onError = [this] { onFailure(); },
            .isLoaded = [this] { return _ngFlg == Result::Good; }}) {}

void AppJishaWebView::_start() {
    startFlg = true;
    showOrLoad();
}

void AppJishaWebView::_stop() {
    startFlg = false;
    page.hide();
}

void AppJishaWebView::_remove() {
    _stop();
    _ngFlg = Result::None;
    page.dispose();
}

void AppJishaWebView::_active() {
    // While the result is None a first load may still be running, so it is not started again.
    if (startFlg && _ngFlg != Result::None) showOrLoad();
}

void AppJishaWebView::showOrLoad() {
    if (_ngFlg == Result::Good) {
        page.show();
        _parentJisha._complete();
        return;
    }
    try {
        page.load();
    } catch (const std::exception&) {
        // A load that cannot even begin is reported like one that fails later.
        onFailure();
    }
}

void AppJishaWebView::onComplete() {
    // A load can complete with an error page, which only its title gives away.
    if (page.hasErrorTitle()) {
        onFailure();
        return;
    }
    _ngFlg = Result::Good;
    if (startFlg) showOrLoad();
}

void AppJishaWebView::onFailure() {
    _ngFlg = Result::Failed;
    page.hide();
    _parentJisha._error();
}

}  // namespace game
