#pragma once

#include <QWidget>

#include "platform/graphics/FrameRenderer.h"
#include "platform/system/Heap.h"
#include "runtime/Signal.h"

namespace rt {
class Player;
}

namespace platform {

/// Shows a device's screen, letterboxed and at the display's own resolution, and passes mouse and keyboard
/// on.
class GameWindow : public QWidget {
public:
    /// `screen` is the device's, in its pixels.
    explicit GameWindow(QSize screen);

    /// The size at which a screen of that shape fits on the desktop.
    static QSize fittingSize(QSize screen);

    /// Null shows nothing more and drops all input.
    void setPlayer(rt::Player* player) { player_ = player; }
    /// Brings the window up to date with the player, repainting only what changed.
    void present();

    /// From the device's pixels to the widget's coordinates.
    QRect fromScreen(const rt::Rect& rect) const;
    /// The length of a stage unit in the widget's coordinates.
    double stageScale() const;

    rt::Signal<> resized;
    rt::Signal<bool> minimisedChanged;
    rt::Signal<> closeRequested;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Where the screen lies in the window, in the display's pixels.
    QRect screenPixels() const;
    rt::Point toStage(QPointF position) const;
    void handlePointer(const QMouseEvent& event);
    void handleKey(const QKeyEvent& event);
    void type(const QString& text);

    FrameRenderer renderer_;
    HeapKeeper heap_;
    QSize screen_;
    rt::Player* player_ = nullptr;
};

}  // namespace platform
