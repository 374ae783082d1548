#pragma once

#include <QImage>
#include <QRegion>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/graphics/Compositor.h"
#include "runtime/draw/DisplayList.h"

namespace platform {

class Damage;

/// Keeps an image of the screen up to date, redrawing only where a frame differs from the one before. The
/// pieces of the screen that a frame redraws are shared out among a few painters, each drawing pieces of its
/// own; those that find none left paint ahead. Each pixel is the same however many there are.
class FrameRenderer {
public:
    FrameRenderer();
    /// How many threads paint: by default as many as `painters::count()` says.
    void setPainters(int count) { painters_ = std::max(count, 1); }
    int painters() const { return painters_; }

    /// Shows `view` of the list's space in an image of `size` pixels, on black. Returns the pixels that
    /// changed.
    /// Then uses what is left of the frame's time to paint ahead what is expected.
    QRegion render(rt::DisplayList list, const rt::Rect& view, QSize size);
    const QImage& image() const { return image_; }
    /// Art that is about to be shown, as it will stand: its rasters are made in the time that frames leave,
    /// and kept until they show, so that its first showing finds them made. It replaces what was expected
    /// before. What shows stays the same either way.
    void expect(const rt::DisplayList& coming);
    /// What the raster cache holds.
    std::size_t cachedBytes() const { return cache_.usedBytes(); }

private:
    static constexpr std::size_t kCacheBytes = 35 << 20;
    /// A frame has 41 ms; painting ahead stops after this much of it. A raster may take many ms more.
    static constexpr std::chrono::milliseconds kPaintAheadUntil{20};
    /// What was painted ahead is let go after this many frames if it has not shown by then.
    static constexpr int kFramesHeld = 240;

    /// A cover that changes in every frame over most of the screen, such as a fade, would have all that lies
    /// under it drawn again each time. While that stays the same, it is kept as an image of its own, which
    /// the frame starts from instead of black.
    struct Under {
        QImage image;
        rt::DisplayList list;  ///< The first ops of the frame's list, in whole ops of the top level.
        int age = 0;           ///< In frames.
    };
    /// A frame that changes less of the screen counts as one without a cover.
    static constexpr double kCoverShare = 0.5;
    /// Copying the image costs about 1 ms a frame, and a few ops, such as a backdrop, are as quick to draw.
    static constexpr std::size_t kFewestUnder = 16;
    /// After this many frames without one, the image under it is let go.
    static constexpr int kFramesUncovered = 24;
    /// When the image is let go in the frame after it was made, as when what lies under a cover keeps
    /// changing, none is made for this many frames.
    static constexpr int kFramesToRest = 12;

    /// Brings `under_` up to `list`, or starts or ends it. `damage` is what the frame changes.
    void keepUnder(const rt::DisplayList& list, const Damage& damage, const rt::Matrix& toDevice);
    /// Where the lowest op of the top level starts that covers much of the screen and differs from what was
    /// shown; 0 if none does.
    std::size_t coverIn(const rt::DisplayList& list, const rt::Matrix& toDevice) const;
    void drawUnder(const std::vector<QRect>& strips, const rt::Matrix& toDevice);
    /// Has the painters call `draw` for each strip, and then, if `start` is given, paint ahead until that much
    /// of the frame has gone.
    void share(const std::vector<QRect>& strips, const std::function<void(const QRect&)>& draw,
               const rt::Matrix& toDevice, std::optional<std::chrono::steady_clock::time_point> start = {});
    /// What shows already as it was expected to stand needs nothing painted for its growing. (Its own raster
    /// may still be missing: what lies under a cover is in the list, but not drawn.)
    void forgetShown();
    /// Paints the next thing that is expected, if there is one and it is not too late. Returns whether it did.
    bool paintNextAhead(const rt::Matrix& toDevice, std::chrono::steady_clock::time_point start);
    void releaseHeld();

    struct Ahead {
        rt::DrawOp leaf;
        std::optional<int> octave;  ///< Below where it stands, while it grows; or else where it stands.
    };

    int painters_;
    /// For what is expected and held, while the painters paint ahead.
    std::mutex ahead_;
    std::deque<Ahead> expected_;
    /// Rasters that the cache keeps for what is expected, until they show.
    std::vector<RasterCache::Key> held_;
    int framesHeld_ = 0;

    RasterCache cache_{kCacheBytes};
    KeptLayers kept_;
    QImage image_;
    rt::Rect view_;
    rt::DisplayList shown_;
    std::optional<Under> under_;
    int framesUncovered_ = 0;
    int framesToRest_ = 0;
    /// What lay under the last cover moved as much as the cover, which is not worth an image.
    std::size_t refused_ = 0;
};

/// The same picture the slow way, with nothing cached: what the renderer is checked against.
void drawFromVectors(QImage& image, const rt::DisplayList& list, const rt::Rect& view);

}  // namespace platform
