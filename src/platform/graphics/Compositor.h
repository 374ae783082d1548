#pragma once

#include <QImage>
#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/graphics/Sprite.h"

namespace platform {

/// The side of the cells of the screen's grid, in device pixels: the frame redraws what changed by cells, and
/// a kept layer paints itself cell by cell.
inline constexpr int kScreenCell = 64;

/// The layers that large groups are drawn through, kept from one frame to the next. While a group's members
/// stand still, as when a card fades out, a frame only blends its layer in again. A layer is painted in
/// cells, each when first needed, and pixel by pixel where it stands, so its pixels are the same as when the
/// members are drawn again.
class KeptLayers {
public:
    struct Kept;

    /// Lets go of what the frame did not draw.
    void endFrame();

    /// The layer for `group`, its first op and its members, over `area`; none for a small one. It is painted
    /// where it was for the same members, whatever the group's alpha.
    Kept* find(std::span<const rt::DrawOp> group, const QRect& area);

private:
    /// Smaller groups are quick to draw again.
    static constexpr int kFewestPixels = 1 << 18;
    /// About a screen of a phone.
    static constexpr std::int64_t kMostPixels = 5 << 19;

    std::list<Kept> kept_;  ///< Where each stays while the frame is drawn.
};

struct KeptLayers::Kept {
    /// Cells of the screen's grid, each painted on its own when first needed, which is as quick as a layer
    /// for the part of the screen being drawn.
    static constexpr int kCell = kScreenCell;

    rt::DisplayList group;
    QRect area;
    int columns;
    std::vector<std::unique_ptr<Layer>> cells;  ///< Row by row, from the one at the area's corner.
    bool isDrawn = true;                        ///< In this frame.

    Kept(std::span<const rt::DrawOp> group, const QRect& area);
    /// Paints what is missing there, each cell with `paint` over a clear layer, and lays it on the canvas.
    void drawOn(const Canvas& canvas, double alpha, const std::function<void(const Canvas&)>& paint);
};

/// Draws one display list, whole or piece by piece. Pieces that do not share a cell of the kept layers' grid
/// may be drawn at once, on threads of their own.
class Compositor {
public:
    /// Draws from vectors.
    Compositor(std::span<const rt::DrawOp> ops, const rt::Matrix& toDevice);
    /// Draws from rasters, on parts of that screen, and keeps the layers of fading groups in `kept` if given.
    Compositor(std::span<const rt::DrawOp> ops, const rt::Matrix& toDevice, RasterCache& cache,
               const QRect& screen, KeptLayers* kept = nullptr);

    /// Over what the canvas holds, or over `ground` if one is given. On a thread of the painters' pool.
    void draw(const Canvas& canvas, std::optional<Pixel> ground = {});
    /// The same, on the calling thread.
    void drawHere(const Canvas& canvas, std::optional<Pixel> ground = {}) {
        drawRange(canvas, {0, ops_.size()}, ground);
    }

private:
    /// Indexes of ops.
    struct Range {
        std::size_t first, end;
    };

    std::size_t after(std::size_t op) const { return op + 1 + ops_[op].length; }
    const Sprite& spriteOf(std::size_t op);
    /// Whether the op hides all that lies under it in that area.
    bool covers(std::size_t op, const QRect& area);
    /// Whether a round or slanted edge of the op's crop runs through that area.
    bool isCut(const rt::DrawOp& op, const QRect& area) const;
    void drawRange(const Canvas& canvas, Range range, std::optional<Pixel> ground = {});
    void drawOp(const Canvas& canvas, std::size_t op);
    void drawContent(const Canvas& canvas, std::size_t op);
    /// Where the members of a group drawn through a layer may have ink, within that area.
    QRect inkedIn(std::size_t group, const QRect& area) const;
    /// Draws the group's members on its layer, and masks, crops and recolours them.
    void paintLayer(const Canvas& layer, std::size_t group);
    std::span<const rt::DrawOp> group(std::size_t op) const { return ops_.subspan(op, after(op) - op); }
    KeptLayers::Kept* keptLayerOf(std::size_t group);

    std::span<const rt::DrawOp> ops_;
    rt::Matrix toDevice_;
    RasterCache* cache_ = nullptr;
    QRect screen_;
    std::vector<QRect> boxes_;  ///< The pixels that each op may touch.
    struct Made {
        enum State { kNone, kMaking, kMade };
        std::atomic<int> state = kNone;
        std::optional<Sprite> sprite;
    };
    std::unique_ptr<Made[]> sprites_;  ///< Made when first drawn.
    KeptLayers* kept_ = nullptr;
    std::mutex keeping_;
    std::unordered_map<std::size_t, KeptLayers::Kept*> keptLayers_;  ///< Asked for once a frame.
};

bool isAxisAligned(const rt::Matrix& matrix);
/// The pixels that something with these bounds may touch.
QRect pixelsUnder(const rt::Rect& deviceBounds);
/// Paints a drawing or a picture from its vectors, through `matrix` in place of its own.
void paintLeaf(const Canvas& canvas, const rt::DrawOp& leaf, const rt::Matrix& matrix);
/// Premultiplied. A recorded picture gets `scale` pixels to the unit; a bitmap keeps its own.
QImage imageOf(const rt::Picture& picture, double scale = 1);

}  // namespace platform
