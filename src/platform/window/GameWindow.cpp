/*
 * Renders the player's recorded frame into an image as large as the fitted screen, and turns
 * widget events into stage positions and text. Device pixels, widget coordinates and the display's
 * own pixels meet here; `screenPixels` places the screen in the last of these, and the other
 * conversions start from it. `present` renders and requests repaints, while `paintEvent` just
 * copies the image as it stands.
 */
#include "platform/window/GameWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "runtime/Player.h"
#include "runtime/PointerRouter.h"
#include "runtime/display/TextField.h"

namespace platform {
namespace {

constexpr double kDesktopShare = 0.9;  ///< Leaves room for the title bar.
constexpr QSize kStage(rt::kStageWidth, rt::kStageHeight);

}  // namespace

GameWindow::GameWindow(QSize screen) : screen_(screen) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kStage / 4);
    resize(fittingSize(screen));
}

QSize GameWindow::fittingSize(QSize screen) {
    return screen.scaled(QGuiApplication::primaryScreen()->availableSize() * kDesktopShare,
                         Qt::KeepAspectRatio);
}

void GameWindow::present() {
    if (!player_ || isMinimized()) return;
    const QRect target = screenPixels();
    // A new size moves the bars as well, so the whole window is repainted, not just the areas that
    // `render` reports.
    if (renderer_.image().size() != target.size()) update();

    renderer_.expect(player_->takeComing());
    const QTransform toWidget = QTransform::fromScale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    for (const QRect& changed : renderer_.render(player_->record(), player_->visibleArea(), target.size())) {
        // At a pixel ratio of 1.5, an area from 10 to 20 becomes 6.67 to 13.33; `toAlignedRect`
        // widens it to 6 to 14, so that no edge is left unpainted.
        update(toWidget.mapRect(QRectF(changed.translated(target.topLeft()))).toAlignedRect());
    }
    heap_.afterFrame(player_->takeLetGo());
}

QRect GameWindow::screenPixels() const {
    const QSize window = size() * devicePixelRatio();
    // A screen of 400 x 700 in a window of 1000 x 700 keeps its size and starts at x = 300, with a
    // bar on either side.
    const QSize fitted = QSizeF(screen_).scaled(window, Qt::KeepAspectRatio).toSize();
    return {QPoint((window.width() - fitted.width()) / 2, (window.height() - fitted.height()) / 2), fitted};
}

QRect GameWindow::fromScreen(const rt::Rect& rect) const {
    const QRect target = screenPixels();
    // Widget units for one device pixel: a screen 800 wide, shown on 1200 display pixels at a
    // ratio of 2, gives 0.75.
    const double scale = target.width() / devicePixelRatio() / screen_.width();
    const QRectF scaled(rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale);
    return scaled.translated(QPointF(target.topLeft()) / devicePixelRatio()).toRect();
}

double GameWindow::stageScale() const {
    return QSizeF(kStage).scaled(screenPixels().size(), Qt::KeepAspectRatio).width() / kStage.width() /
           devicePixelRatio();
}

// Needs a player. A position on the bars gives a point outside the visible area, which is how
// `handlePointer` recognises it.
rt::Point GameWindow::toStage(QPointF position) const {
    const QRect target = screenPixels();
    const QPointF pixel = position * devicePixelRatio() - target.topLeft();
    const rt::Rect view = player_->visibleArea();
    return {view.x + pixel.x() * view.width / target.width(),
            view.y + pixel.y() * view.height / target.height()};
}

bool GameWindow::event(QEvent* event) {
    if (!player_) return QWidget::event(event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends this in place of the second press of a quick pair; left out, that press would
        // be lost to the game.
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: handlePointer(static_cast<QMouseEvent&>(*event)); return true;
        case QEvent::Leave: player_->pointer().leave(); break;
        case QEvent::KeyPress: handleKey(static_cast<QKeyEvent&>(*event)); return true;
        case QEvent::InputMethod: type(static_cast<QInputMethodEvent&>(*event).commitString()); return true;
        case QEvent::Resize:
            present();
            resized.notify();
            break;
        case QEvent::WindowStateChange: minimisedChanged.notify(isMinimized()); break;
        case QEvent::Close: closeRequested.notify(); break;
        default: break;
    }
    return QWidget::event(event);
}

void GameWindow::handlePointer(const QMouseEvent& event) {
    rt::PointerRouter& pointer = player_->pointer();
    const rt::Point position = toStage(event.position());
    if (event.type() == QEvent::MouseMove) return pointer.move(position);
    if (event.button() != Qt::LeftButton) return;

    if (event.type() == QEvent::MouseButtonRelease) {
        // A press on the bars is not passed on, so its release must not be either.
        if (pointer.isDown()) pointer.release(position);
    } else if (player_->visibleArea().contains(position)) {
        // The bars beside the screen hide art, such as a stage's other tile, that must not be pressed.
        pointer.press(position);
    }
    // Looked up after presses and releases alike, as the focus may have changed. Input methods are
    // wanted just for a text field.
    setAttribute(Qt::WA_InputMethodEnabled, pointer.focus() != nullptr);
}

void GameWindow::handleKey(const QKeyEvent& event) {
    const auto field = player_->pointer().focus();
    if (!field) return;
    // Must come before `type`, which would strip the key's text as a control character.
    if (event.key() == Qt::Key_Backspace) return field->eraseLast();
    type(event.matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text() : event.text());
}

void GameWindow::type(const QString& text) {
    QString printable = text;
    // Return and Tab arrive as control characters and end up as empty text, which is not typed.
    // Line breaks in pasted text go the same way.
    printable.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    const auto field = player_->pointer().focus();
    if (field && !printable.isEmpty()) field->type(printable.toStdString());
}

void GameWindow::paintEvent(QPaintEvent*) {
    // Undoing the pixel ratio copies the image pixel for pixel, also at a fractional ratio.
    QPainter painter(this);
    painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    // Takes the image's own size, which can differ from the fitted size until `present` has run;
    // the bars fill whatever it leaves free.
    const QRect shown(screenPixels().topLeft(), renderer_.image().size());
    // The extra pixel covers the last row and column where the rounded product falls short at a
    // fractional ratio.
    const QRect window(QPoint(), size() * devicePixelRatio() + QSize(1, 1));
    for (const QRect& bar : QRegion(window) - shown) painter.fillRect(bar, Qt::black);
    painter.drawImage(shown.topLeft(), renderer_.image());
}

}  // namespace platform
