#pragma once

#include <QImage>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/Sprite.h"

namespace platform {

/// Draws one display list, whole or piece by piece.
class Compositor {
public:
    /// Draws from vectors.
    Compositor(std::span<const rt::DrawOp> ops, const rt::Matrix& toDevice);
    /// Draws from rasters, on parts of that screen.
    Compositor(std::span<const rt::DrawOp> ops, const rt::Matrix& toDevice, RasterCache& cache,
               const QRect& screen);

    /// Over what the canvas holds, or over `ground` if one is given.
    void draw(const Canvas& canvas, std::optional<Pixel> ground = {});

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

    std::span<const rt::DrawOp> ops_;
    rt::Matrix toDevice_;
    RasterCache* cache_ = nullptr;
    QRect screen_;
    std::vector<QRect> boxes_;                    ///< The pixels that each op may touch.
    std::vector<std::optional<Sprite>> sprites_;  ///< Made when first drawn.
    std::vector<std::size_t> touching_;           ///< A stack of the ops in the areas being drawn.
};

bool isAxisAligned(const rt::Matrix& matrix);
/// The pixels that something with these bounds may touch.
QRect pixelsUnder(const rt::Rect& deviceBounds);
/// Paints a drawing or a picture from its vectors, through `matrix` in place of its own.
void paintLeaf(const Canvas& canvas, const rt::DrawOp& leaf, const rt::Matrix& matrix);
/// Premultiplied. A recorded picture gets `scale` pixels to the unit; a bitmap keeps its own.
QImage imageOf(const rt::Picture& picture, double scale = 1);

}  // namespace platform
