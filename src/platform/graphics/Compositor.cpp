/*
 * Draws a flat list of ops in which a group is followed by its members, the last `maskLength` of
 * them being its mask. `drawRange` looks from the top for an op that hides the rest, then draws
 * upwards from there through `drawOp`. That draws straight onto the canvas where it can, and
 * otherwise by way of a layer, which `KeptLayers` may carry over to later frames. With a cache,
 * leaves are drawn as sprites, each made once and shared by the painters; without one, `paintLeaf`
 * paints them directly.
 */
#include "platform/graphics/Compositor.h"

#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

#include "platform/graphics/Painters.h"
#include "platform/graphics/PixelEffects.h"
#include "platform/graphics/QtDrawing.h"
#include "platform/graphics/VectorPainting.h"
#include "runtime/draw/Picture.h"

namespace platform {

namespace {

using rt::DrawOp;
using rt::Matrix;

/// A square crop that stands upright is cut on whole pixels, which needs no layer.
bool isPlainCrop(const DrawOp& op) {
    return op.crop && op.crop->radius <= 0 && isAxisAligned(op.matrix);
}

QRect boxOf(const DrawOp& op, const Matrix& toDevice) {
    // An empty box, so that `drawRange` never draws such an op.
    if (op.kind == DrawOp::Kind::Area) return {};
    const QRect box = pixelsUnder(toDevice.map(op.bounds));
    // Whole runs of eight are the quickest to draw.
    constexpr int kRest = kPixelsAtOnce - 1;
    if (!isPlainCrop(op))
        return {QPoint(box.left() & ~kRest, box.top()), QPoint(box.right() | kRest, box.bottom())};
    const QRectF crop = toQt((toDevice * op.matrix).map(op.crop->rect)) & QRectF(box);
    // The box itself does the cropping, as ops are drawn only on the part of the canvas inside it.
    // A crop from 10.4 to 20.6 keeps pixels 10 to 20; one is taken off because a `QRect` includes
    // its last pixel.
    return {crop.topLeft().toPoint(), crop.bottomRight().toPoint() - QPoint(1, 1)};
}

/// Inline, unlike Qt's own: it is asked of every op for every piece of the screen.
bool overlap(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom() && a.left() <= b.right() && b.left() <= a.right();
}

}  // namespace

bool isAxisAligned(const Matrix& matrix) {
    // Scaling, mirroring and moving pass, with some room for rounding. A quarter turn does not,
    // although its edges are upright too.
    return std::abs(matrix.b) < 1e-9 && std::abs(matrix.c) < 1e-9;
}

QRect pixelsUnder(const rt::Rect& deviceBounds) {
    constexpr rt::Rect kSane{-1e6, -1e6, 2e6, 2e6};
    // Clipped before it becomes whole numbers, so that enormous bounds cannot overflow an int.
    return toQt(deviceBounds.grown(2).intersected(kSane)).toAlignedRect();
}

// Without a cache nothing is kept or shared, which is how `imageOf` uses it. The ops are only
// viewed and must outlive the compositor.
Compositor::Compositor(std::span<const DrawOp> ops, const Matrix& toDevice) : ops_(ops), toDevice_(toDevice) {
    boxes_.reserve(ops.size());
    for (const DrawOp& op : ops) boxes_.push_back(boxOf(op, toDevice));
}

void KeptLayers::endFrame() {
    // A layer lasts only while each frame draws it. Pointers that `find` gave may dangle after
    // this, so the compositors holding them must be done.
    std::erase_if(kept_, [](const Kept& kept) { return !kept.isDrawn; });
    for (Kept& kept : kept_) kept.isDrawn = false;
}

KeptLayers::Kept* KeptLayers::find(std::span<const DrawOp> group, const QRect& area) {
    const auto pixelsOf = [](const QRect& area) { return std::int64_t{area.width()} * area.height(); };
    if (pixelsOf(area) < kFewestPixels) return nullptr;
    const auto isSame = [&](const Kept& kept) {
        DrawOp first = group.front();
        // The group's own alpha is left out of the comparison: it is applied when the layer is
        // drawn, so a group that fades keeps its painted cells.
        first.alpha = kept.group.front().alpha;
        return kept.area == area && kept.group.size() == group.size() && kept.group.front() == first &&
               std::equal(group.begin() + 1, group.end(), kept.group.begin() + 1);
    };
    if (const auto found = std::ranges::find_if(kept_, isSame); found != kept_.end()) {
        found->isDrawn = true;
        return &*found;
    }
    // A layer that the frame has not drawn yet may serve again, painted afresh.
    const auto spare =
        std::ranges::find_if(kept_, [&](const Kept& kept) { return !kept.isDrawn && kept.area == area; });
    if (spare != kept_.end()) {
        spare->group.assign(group.begin(), group.end());
        // The old pictures go, but the grid still fits because the area is the same.
        std::ranges::fill(spare->cells, nullptr);
        spare->isDrawn = true;
        return &*spare;
    }
    std::int64_t pixels = pixelsOf(area);
    for (const Kept& kept : kept_) pixels += pixelsOf(kept.area);
    // Past this budget the caller paints a passing layer instead.
    if (pixels > kMostPixels) return nullptr;
    return &kept_.emplace_back(group, area);
}

KeptLayers::Kept::Kept(std::span<const DrawOp> group, const QRect& area)
    : group(group.begin(), group.end()),
      area(area),
      columns(area.right() / kCell - area.left() / kCell + 1),
      cells(static_cast<std::size_t>(columns) * (area.bottom() / kCell - area.top() / kCell + 1)) {}

void KeptLayers::Kept::drawOn(const Canvas& canvas, double alpha,
                              const std::function<void(const Canvas&)>& paint) {
    const QRect& part = canvas.area();
    // Cells are filled here without a lock, so painters at work together must not share a cell.
    for (int row = part.top() / kCell; row <= part.bottom() / kCell; ++row) {
        for (int column = part.left() / kCell; column <= part.right() / kCell; ++column) {
            std::unique_ptr<Layer>& cell =
                cells[(row - area.top() / kCell) * columns + column - area.left() / kCell];
            if (!cell) {
                auto painted = std::make_unique<Layer>(QRect(column * kCell, row * kCell, kCell, kCell) & area);
                paint(*painted);
                // Stored only when painting is complete. If `paint` throws, the cell stays null
                // and is painted from the start next time.
                cell = std::move(painted);
            }
            cell->drawOn(canvas.part(cell->area() & part), alpha);
        }
    }
}

Compositor::Compositor(std::span<const DrawOp> ops, const Matrix& toDevice, RasterCache& cache,
                       const QRect& screen, KeptLayers* kept)
    : Compositor(ops, toDevice) {
    cache_ = &cache;
    screen_ = screen;
    sprites_ = std::make_unique<Made[]>(ops.size());
    kept_ = kept;
}

void Compositor::draw(const Canvas& canvas, std::optional<Pixel> ground) {
    painters::runOnOne([&] { drawHere(canvas, ground); });
}

const Sprite& Compositor::spriteOf(std::size_t op) {
    Made& made = sprites_[op];
    for (;;) {
        int state = made.state.load(std::memory_order_acquire);
        if (state == Made::kMade) return *made.sprite;
        if (state == Made::kNone) {
            // Only one painter wins the step from `kNone` to `kMaking`; the others go round again
            // and read the new state.
            if (!made.state.compare_exchange_strong(state, Made::kMaking, std::memory_order_acquire)) continue;
            try {
                made.sprite.emplace(*cache_, ops_[op], toDevice_, screen_);
            } catch (...) {
                // Back to `kNone`, so that the op is not stuck and a painter that was waiting can
                // try for itself.
                made.state.store(Made::kNone, std::memory_order_release);
                made.state.notify_all();
                throw;
            }
            // The release pairs with the acquiring load above: whoever reads `kMade` also sees the
            // finished sprite.
            made.state.store(Made::kMade, std::memory_order_release);
            made.state.notify_all();
            return *made.sprite;
        }
        // Another painter is making it.
        if (!RasterCache::Waiting::waits()) throw RasterCache::InTheMaking();
        // The loop then reads the state again, since the making may have failed rather than
        // finished.
        made.state.wait(Made::kMaking, std::memory_order_acquire);
    }
}

// Tells whether the op alone hides everything beneath it in `area`. A false answer costs only
// needless drawing, so doubtful cases give false; two members that each cover half are not
// noticed. Recolouring does not matter here, as it leaves alpha alone.
bool Compositor::covers(std::size_t index, const QRect& area) {
    const DrawOp& op = ops_[index];
    if (!cache_ || op.alpha < 1 || op.maskLength > 0 || !boxes_[index].contains(area)) return false;
    if (op.kind != DrawOp::Kind::Group) return spriteOf(index).covers(area);
    if (isCut(op, area)) return false;
    for (std::size_t member = index + 1; member < after(index); member = after(member)) {
        if (overlap(boxes_[member], area) && covers(member, area)) return true;
    }
    return false;
}

bool Compositor::isCut(const DrawOp& op, const QRect& area) const {
    // False for a plain crop, which the op's box has already cut, and where the crop takes nothing
    // from these pixels.
    return op.crop && !isPlainCrop(op) && !keepsWhole(*op.crop, toDevice_ * op.matrix, area);
}

void Compositor::drawRange(const Canvas& canvas, Range range, std::optional<Pixel> ground) {
    QVarLengthArray<std::size_t, 256> touching;
    for (std::size_t op = range.first; op < range.end; op = after(op)) {
        if (overlap(boxes_[op], canvas.area())) touching.push_back(op);
    }
    // From the top, so that what is hidden is not even rasterised.
    const qsizetype end = touching.size();
    // If the fourth of five touching ops covers the canvas, `lowest` ends at 3 and only the last
    // two are drawn. If none does, it ends at 0.
    qsizetype lowest = end;
    bool isCovered = false;
    while (lowest > 0 && !isCovered) isCovered = covers(touching[--lowest], canvas.area());
    // Once pixels are drawn, what is set aside would be drawn again: the piece waits for what it needs then.
    const RasterCache::Waiting settled(true);

    if (ground && !isCovered) canvas.fill(*ground);
    for (qsizetype i = lowest; i < end; ++i) {
        const QRect area = boxes_[touching[i]] & canvas.area();
        if (!area.isEmpty()) drawOp(canvas.part(area), touching[i]);
    }
}

void Compositor::drawOp(const Canvas& canvas, std::size_t index) {
    const DrawOp& op = ops_[index];
    const bool isRecolored = !op.color.isIdentity();
    if (cache_ && op.kind != DrawOp::Kind::Group && !isRecolored)
        return spriteOf(index).draw(canvas, op.alpha);

    const bool isCropped = isCut(op, canvas.area());
    // Members can go straight onto the canvas when nothing has to be done to them as a whole.
    if (op.alpha >= 1 && !isRecolored && !isCropped && op.maskLength == 0) return drawContent(canvas, index);

    // Where no member has ink the layer stays clear, and a clear layer changes nothing.
    const bool isGroup = op.kind == DrawOp::Kind::Group;
    const QRect inked = isGroup ? inkedIn(index, canvas.area()) : canvas.area();
    if (inked.isEmpty()) return;
    if (KeptLayers::Kept* kept = isGroup ? keptLayerOf(index) : nullptr) {
        return kept->drawOn(canvas.part(inked), op.alpha,
                            [&](const Canvas& cell) { paintLayer(cell, index); });
    }
    // Overlapping members have to be joined before alpha, mask, crop or colour is applied, or the
    // lower ones would show through.
    const Layer layer(inked);
    paintLayer(layer, index);
    layer.drawOn(canvas.part(inked), op.alpha);
}

KeptLayers::Kept* Compositor::keptLayerOf(std::size_t index) {
    if (!kept_) return nullptr;
    const std::scoped_lock lock(keeping_);
    // A null answer is remembered too, so each group is looked up once per compositor. The search
    // uses the ink on the whole screen, not on one piece, so that all painters get the same layer.
    const auto [found, isNew] = keptLayers_.try_emplace(index);
    if (isNew) found->second = kept_->find(group(index), inkedIn(index, screen_));
    return found->second;
}

QRect Compositor::inkedIn(std::size_t index, const QRect& area) const {
    QRect inked;
    // The mask's ops are left out, as they add no ink of their own.
    const std::size_t end = after(index) - ops_[index].maskLength;
    for (std::size_t member = index + 1; member < end; member = after(member)) {
        if (overlap(boxes_[member], area)) inked |= boxes_[member] & area;
    }
    return inked;
}

// Paints all of the op except its alpha, which is left to the drawing of the layer so that a kept
// one can serve at any alpha.
void Compositor::paintLayer(const Canvas& layer, std::size_t index) {
    const DrawOp& op = ops_[index];
    drawContent(layer, index);
    if (op.maskLength > 0) {
        // The mask needs a layer of its own, because the joined alpha of all its ops decides what
        // stays.
        const Layer mask(layer.area());
        drawRange(mask, {after(index) - op.maskLength, after(index)});
        mask.mask(layer);
    }
    if (isCut(op, layer.area())) layer.eraseOutside(*op.crop, toDevice_ * op.matrix);
    if (!op.color.isIdentity()) layer.transformColors(op.color);
}

void Compositor::drawContent(const Canvas& canvas, std::size_t index) {
    const DrawOp& op = ops_[index];
    if (op.kind == DrawOp::Kind::Group) return drawRange(canvas, {index + 1, after(index) - op.maskLength});
    // Drawn at full strength: an op with an alpha below 1 comes here by way of a layer, which
    // applies it.
    cache_ ? spriteOf(index).draw(canvas, 1) : paintLeaf(canvas, op, toDevice_ * op.matrix);
}

void paintLeaf(const Canvas& canvas, const DrawOp& leaf, const Matrix& matrix) {
    constexpr double kMaxPicturePixels = 8e6;
    if (leaf.drawing) return paintVectors(canvas, static_cast<const QtDrawing&>(*leaf.drawing), matrix);

    QImage image = canvas.image();
    QPainter painter(&image);
    // The image's first pixel is the corner of the canvas's area, so device positions are shifted
    // back by it.
    painter.setTransform(toQt(Matrix::translation(-canvas.area().x(), -canvas.area().y()) * matrix));

    const rt::Picture& picture = *leaf.picture;
    // The scale at which the picture would fill 8 million pixels: 4 for one of 1000 by 500.
    const double largest = std::sqrt(kMaxPicturePixels / picture.width() / picture.height());
    const double scale = picture.isRecorded() ? std::min(matrix.magnitude(), largest) : 1;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, leaf.smooth || picture.isRecorded());
    // Undoes the scale the image was made at, so that it covers the picture's own size again.
    painter.scale(1 / scale, 1 / scale);
    painter.drawImage(0, 0, imageOf(picture, scale));
}

QImage imageOf(const rt::Picture& picture, double scale) {
    if (!picture.isRecorded()) {
        const QImage view(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(),
                          picture.height(), QImage::Format_ARGB32);
        // The view only borrows the picture's pixels; the conversion makes a copy that can outlive
        // them.
        return view.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    const auto pixelsFor = [&](int units) {
        // The small allowance keeps rounding noise from adding a pixel: 100 * 1.1 comes out a hair
        // above 110 and would otherwise give 111. A side is never less than one pixel.
        return std::max(static_cast<int>(std::ceil(units * scale - 1e-6)), 1);
    };
    const rt::Picture::Finish& finish = picture.finish();
    QImage image(pixelsFor(picture.width()), pixelsFor(picture.height()),
                 QImage::Format_ARGB32_Premultiplied);
    Compositor(picture.content(), Matrix::scaling(scale, scale))
        .draw(Canvas(image), qPremultiply(finish.background));
    if (finish.grey) drainColor(image);
    // Added after the grey, so the edge is not drained with the rest. Its width is in the
    // picture's units and grows with the scale.
    if (finish.edge > 0) addDieCutEdge(image, finish.edge * scale);
    return image;
}

}  // namespace platform
