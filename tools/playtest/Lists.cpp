/*
 * Reduces a recorded display list to one 64-bit number and logs that number for each tick of a
 * playthrough. Plain fields are hashed in order, while drawings and pictures are hashed by content
 * and remembered by pointer, so that repeated ones cost little. A log keeps these results from
 * tick to tick and drops them when it follows another playthrough.
 */
#include "playtest/Lists.h"

#include <QImage>
#include <QPainter>
#include <unordered_map>

#include "platform/graphics/QtDrawing.h"
#include "playtest/Playthrough.h"
#include "runtime/draw/Picture.h"

namespace playtest {

namespace {

/// FNV-1a, over the bytes of plain values.
class Hasher {
public:
    // Meant for types without padding, whose stray bytes would make equal values hash differently.
    // Rectangles and matrices have overloads that go field by field.
    template <class T>
    void add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        // The product is unsigned and wraps at 64 bits, as FNV-1a expects.
        for (std::size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    void add(const rt::Rect& rect) {
        for (const double value : {rect.x, rect.y, rect.width, rect.height}) add(value);
    }
    void add(const rt::Matrix& m) {
        for (const double value : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(value);
    }
    std::uint64_t value() const { return hash_; }

private:
    // The standard starting value, and therefore also the hash of an empty list.
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

/// Drawings and pictures are shared, so each is looked at once.
class ContentHashes {
public:
    // The order of the ops and of their fields counts, so the same ops in another order give
    // another hash.
    std::uint64_t of(const rt::DisplayList& list) {
        Hasher hasher;
        for (const rt::DrawOp& op : list) {
            hasher.add(op.kind);
            hasher.add(op.matrix);
            hasher.add(op.bounds);
            hasher.add(op.alpha);
            const rt::ColorTransform& color = op.color;
            for (const double value : {color.redMultiplier, color.greenMultiplier, color.blueMultiplier,
                                       color.redOffset, color.greenOffset, color.blueOffset})
                hasher.add(value);
            hasher.add(op.smooth);
            // Whether there is a crop is hashed as well, so an op without one differs in its bytes
            // from one with a crop.
            hasher.add(op.crop.has_value());
            if (op.crop) {
                hasher.add(op.crop->rect);
                hasher.add(op.crop->radius);
            }
            hasher.add(op.length);
            hasher.add(op.maskLength);
            if (op.drawing) hasher.add(of(op.drawing));
            if (op.picture) hasher.add(of(op.picture));
        }
        return hasher.value();
    }

private:
    /// A drawing is known by its box and a small picture of its ink.
    std::uint64_t of(const rt::DrawingPtr& drawing) {
        // A new entry starts at zero and gets its hash at the end. Later calls return that stored
        // value, so a drawing must not change while it is held here.
        const auto [known, added] = drawings_.try_emplace(drawing);
        if (!added) return known->second;
        Hasher hasher;
        const rt::Rect box = drawing->bounds();
        hasher.add(box);
        const auto* painted = dynamic_cast<const platform::QtDrawing*>(drawing.get());
        // An empty box would divide by zero in the scaling below. Such a drawing, or one of
        // another class, is known by its box alone.
        if (painted && !box.empty()) {
            constexpr int kSide = 48;
            QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
            image.fill(0);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // The painter applies the later call to a point first, so the box moves to the origin
            // and then shrinks or grows to the image. With x 10 and width 96, a point at 58 moves
            // to 48 and lands on pixel 24.
            painter.scale(kSide / box.width, kSide / box.height);
            painter.translate(-box.x, -box.y);
            painted->paint(painter);
            painter.end();
            for (int y = 0; y < kSide; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
                for (int x = 0; x < kSide; ++x) hasher.add(row[x]);
            }
        }
        return known->second = hasher.value();
    }

    std::uint64_t of(const rt::PicturePtr& picture) {
        const auto [known, added] = pictures_.try_emplace(picture);
        if (!added) return known->second;
        Hasher hasher;
        // The size goes in first, because the same run of pixels could fill a 2 by 8 or a 4 by 4
        // picture.
        hasher.add(picture->width());
        hasher.add(picture->height());
        if (picture->isRecorded()) {
            hasher.add(of(picture->content()));
            hasher.add(picture->finish().background);
            hasher.add(picture->finish().grey);
            hasher.add(picture->finish().edge);
        } else {
            for (const std::uint32_t pixel : picture->pixels()) hasher.add(pixel);
        }
        return known->second = hasher.value();
    }

    // Held, so that no other drawing takes the address of one already looked at.
    std::unordered_map<rt::DrawingPtr, std::uint64_t> drawings_;
    std::unordered_map<rt::PicturePtr, std::uint64_t> pictures_;
};

// Starts with nothing remembered, so content shared between two calls is hashed again in each.
std::uint64_t hashOf(const rt::DisplayList& list) {
    return ContentHashes().of(list);
}

ListLog::ListLog(std::ostream& out) : out_(out), hashes_(std::make_unique<ContentHashes>()) {}

// Defined here because unique_ptr needs the complete ContentHashes to delete it, and the header
// only declares that class.
ListLog::~ListLog() = default;

void ListLog::follow(Playthrough& playthrough, std::string caseName) {
    *hashes_ = {};
    // Assigning replaces the earlier subscription, so one playthrough is followed at a time. It is
    // captured by reference and must outlive the subscription. The hash alone is in hex; the
    // stream returns to decimal for the next tick count.
    ticked_ = playthrough.ticked.subscribe([this, &playthrough, caseName = std::move(caseName)] {
        out_ << caseName << ' ' << playthrough.tickCount() << ' ' << std::hex
             << hashes_->of(playthrough.player().record()) << std::dec << '\n';
    });
}

}  // namespace playtest
