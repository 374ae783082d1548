/*
 * Runs one promotion from loading to closing. show puts the clip on the parent stage with the
 * loading animation, starts a time-out and asks the web view for the page. loadComplete then
 * either reveals the frame or closes everything, and loadAbort closes it if no result came in
 * time. close calls the closed callback, whereas dispose drops it uncalled and makes later calls
 * to show and close do nothing.
 */
#include "game/promotion/Zengamen.h"

#include "runtime/Player.h"
#include "runtime/art/Library.h"
#include "runtime/display/Bitmap.h"

namespace game {

namespace {

constexpr int LOAD_TIMEOUT_MS = 5000;

void replaceArt(rt::Container& holder, rt::PicturePtr picture) {
    holder.removeChildren();
    const auto art = holder.addNew<rt::Bitmap>(std::move(picture));
    // Centres the picture on the holder's origin, whatever its size.
    art->setPosition(-art->width() / 2, -art->height() / 2);
}

}  // namespace

Zengamen::Zengamen(rt::Container& parentStage, const std::string& lang, bool enableDebugLog)
    : BaseClipClass(Symbol{"Zengamen"}, "Zengamen", enableDebugLog),
      _parentStage(parentStage),
      _zengamenWebView(static_cast<int>(JishaPage::visibleSize().height),
                       static_cast<int>(JishaPage::visibleSize().width), enableDebugLog) {
    if (lang == "en") replaceArt(*frame, rt::player().library().picture("DefaultFrameEn"));

    // Brings pop to the middle of the stage. The other two move by the same amount and so keep
    // their place relative to it: with the middle at 480 and pop at 400, all three go down by 80.
    const double shift = rt::kStageHeight / 2 - pop->y();
    for (const auto& part : {pop, adDummy, loading}) part->setY(part->y() + shift);
    bg->setY(rt::kStageHeight / 2);

    closePressed = closeButton->pressed.subscribe([this](const rt::PointerEvent&) { close(); });
    pop->hide();
    loading->stop();
}

void Zengamen::dispose() {
    // A second call does nothing, so disposing twice does no harm.
    if (std::exchange(isDisposed, true)) return;
    closePressed.reset();
    _timer.reset();
    removeFromParent();
    _zengamenWebView.dispose();
    _closedCallback = nullptr;
}

void Zengamen::setStyle(rt::PicturePtr popFrame, rt::PicturePtr closeButtonArt,
                        std::optional<double> bgAlpha) {
    if (popFrame) replaceArt(*frame, std::move(popFrame));
    if (closeButtonArt) replaceArt(*closeButton, std::move(closeButtonArt));
    if (bgAlpha) bg->setAlpha(*bgAlpha);
}

void Zengamen::show() {
    if (isDisposed) return;
    _parentStage.addChild(shared_from_this());
    setVisible(true);
    pop->hide();
    loading->show();
    loading->play();
    // Set before the load starts, so that a result arriving during loadStart can already cancel
    // it.
    _timer = rt::player().after(LOAD_TIMEOUT_MS, [this] { loadAbort(); });

    // Measured after addChild, because global bounds depend on the parents.
    const rt::Rect area = adDummy->globalBounds();
    _zengamenWebView.setup(static_cast<int>(area.x), static_cast<int>(area.y));
    _zengamenWebView.loadStart([this](bool success) { loadComplete(success); });
}

void Zengamen::close() {
    if (isDisposed) return;
    removeFromParent();
    setVisible(false);
    loading->stop();
    _zengamenWebView.stop();
    // Comes last and through a copy, so the callback finds the promotion already closed and may
    // dispose of it.
    if (const auto callback = _closedCallback) callback();
}

void Zengamen::loadComplete(bool success) {
    // Recorded before close, so that a time-out still pending after a failure finds the result and
    // does nothing.
    _stat = success ? STAT_SUCCESS : STAT_FAILURE;
    if (!success) {
        close();
        return;
    }
    _timer.reset();
    loading->hide();
    loading->stop();
    pop->show();
}

void Zengamen::loadAbort() {
    if (_stat == STAT_SUCCESS || _stat == STAT_FAILURE) return;
    logWarning("loadAbort() @ Load timeout.");
    try {
        // The closed callback runs inside close, so its exceptions land here too; the promotion is
        // then disposed of.
        close();
    } catch (const std::exception&) {
        _stat = STAT_FAILURE;
        dispose();
    }
}

void Zengamen::onActivate() {
    BaseClipClass::onActivate();
    // The web view hears of activation only while the promotion is visible and not disposed of.
    if (!isDisposed && visible()) _zengamenWebView.onActivate();
}

void Zengamen::onDeactivate() {
    BaseClipClass::onDeactivate();
    if (!isDisposed && visible()) _zengamenWebView.onDeactivate();
}

}  // namespace game
