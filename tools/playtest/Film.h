#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace playtest {

/// The contact sheet of one case.
class Film {
public:
    static constexpr int kFrameWidth = 256;  ///< In pixels; wide enough to read a speech bubble.

    struct Frame {
        QImage picture;
        long tick = 0;
        QString command;                 ///< The walkthrough's line that was running.
        QString sounds;                  ///< Those started since the frame before.
        std::optional<QPointF> pointer;  ///< In the picture, if it touched since the frame before.
    };

    /// A frame that shows nothing new is left out.
    void add(Frame frame);
    void clear() { frames.clear(); }

    /// Writes `base`.png. A film too long to be read at a glance is also cut into pages, `base`/N.png.
    void write(const QString& base) const;

private:
    static QImage sheet(std::span<const Frame> frames, int columns, double scale);

    std::vector<Frame> frames;
};

}  // namespace playtest
