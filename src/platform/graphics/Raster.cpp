/*
 * Stores a painted picture as a grid of tiles and draws it back at whole-pixel offsets or through
 * a matrix. The constructor paints once into a layer; `cut` then shares equal neighbouring tiles
 * and flat colours among `blocks_`, where block 0 is clear. `draw` goes tile by tile. `resample`
 * walks the canvas in tiles of the device, finds which raster tiles each one reaches, fills flat
 * ones at once and leaves the others to one of three samplers. Each block repeats the first column
 * and row of its neighbours, so a bilinear sample never has to leave its block.
 */
#include "platform/graphics/Raster.h"

#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>
#ifdef __AVX2__
#include <immintrin.h>
#endif

#include "platform/graphics/Octet.h"

namespace platform {

namespace {

/// Lays `source(x, y)`, an octet, over a small canvas; both count from its corner.
template <class Source>
[[gnu::always_inline]] inline void lay(const Canvas& canvas, unsigned weight, bool isOpaque, Source source) {
    const auto eachRow = [&](auto blend) {
        const int width = canvas.area().width(), height = canvas.area().height(), stride = canvas.stride();
        Pixel* row = canvas.at(canvas.area().x(), canvas.area().y());
        if (width == octet::kSize) {
            for (int y = 0; y < height; ++y, row += stride)
                octet::store(row, blend(source(0, y), octet::load(row)));
            return;
        }
        for (int y = 0; y < height; ++y, row += stride)
            octet::update(row, width, [&](int x, Octet ground) { return blend(source(x, y), ground); });
    };
    // A faded source is no longer opaque, so the weight is looked at before `isOpaque`; only a
    // whole, opaque one may replace the ground without blending.
    if (weight < octet::kWhole) {
        eachRow([=](Octet top, Octet ground) {
            return octet::over(octet::scaled(top, octet::all(weight)), ground);
        });
    } else if (isOpaque) {
        eachRow([](Octet top, Octet) { return top; });
    } else {
        eachRow([](Octet top, Octet ground) { return octet::over(top, ground); });
    }
}

void layFlat(const Canvas& canvas, unsigned weight, Pixel color) {
    if (color == 0) return;
    // The colour is scaled here once, and `lay` gets the whole weight so as not to fade it twice.
    // Whether it is opaque is judged after scaling: a solid colour at half weight has to be
    // blended.
    const Octet top = octet::scaled(octet::all(color), octet::all(weight));
    lay(canvas, octet::kWhole, qAlpha(top[0]) == 255, [=](int, int) { return top; });
}

}  // namespace

struct Raster::Samples : std::array<Octet, kTile> {};

/// The pixels of one block, where they were painted.
struct Raster::Square {
    // Points into the painting, or into the clear block in `cut`, and owns nothing, so a square
    // must not outlive either.
    const Pixel* pixels;
    int stride;

    /// Whether `bits(x, y)` is zero for all octets of the square.
    template <class Bits>
    static bool none(Bits bits) {
        Octet any{};
        // Two overlapping octets, pixels 0 to 7 and 1 to 8, cover the nine pixels of a block's
        // row.
        for (int y = 0; y < kPitch; ++y) any |= bits(0, y) | bits(1, y);
        return octet::isZero(any);
    }
    Octet at(int x, int y) const { return octet::load(pixels + y * stride + x); }
    bool equals(const Square& other) const {
        return none([&](int x, int y) { return at(x, y) ^ other.at(x, y); });
    }
    bool isFlat() const {
        return none([&](int x, int y) { return at(x, y) ^ *pixels; });
    }
    bool isOpaque() const {
        return none([&](int x, int y) { return ~at(x, y) >> 24; });
    }
};

/// From pixels of the device to places in the raster, in fixed point: exact, wherever a run starts.
struct Raster::Mapping {
    // Sixteen bits of fraction: a place of 5.75 is held as 376832, whose whole part is 5 and whose
    // next eight bits, 192, are the weight of the right neighbour out of 256.
    static constexpr int kBits = 16;

    struct Axis {
        std::int64_t start, perX, perY;

        std::int64_t operator()(int x, int y) const { return start + perX * x + perY * y; }
        /// For a row of eight pixels. The low bits are enough, since only places near the raster are asked
        /// for.
        Octet lanes(int x, int y) const {
            // The sums wrap at 32 bits, which also carries negative steps and starts: a place just
            // left of the raster becomes a huge unsigned number, which `Places` tells apart by one
            // comparison.
            return static_cast<Pixel>((*this)(x, y)) +
                   Octet{0, 1, 2, 3, 4, 5, 6, 7} * static_cast<Pixel>(perX);
        }
    };

    Axis u, v;
    // With a mask of 0 the neighbours weigh nothing and a sample is the nearest pixel.
    int fractionMask;
};

// A clear rim goes all round, which the edges fade into when they are resampled.
Raster::Raster(const QRect& box, const std::function<void(const Canvas&)>& paint)
    : corner_(box.topLeft() - QPoint(1, 1)),
      columns_(box.width() / kTile + 1),
      rows_(box.height() / kTile + 1) {
    // The last column and row exist only as neighbours for sampling. A box 7 wide gives one tile
    // and a layer 9 wide: rim, 7 painted pixels, rim. At 8 wide a second tile is added, so the rim
    // on the right is never lost.
    const Layer painted({corner_, QSize(columns_ * kTile + 1, rows_ * kTile + 1)});
    paint(painted.part(box));
    cut(painted);
}

void Raster::cut(const Canvas& painted) {
    // First the tiles, and where each new block lies in the painting; then the blocks, allocated once.
    const Block clear{};
    // Entry n is the source of block n, and a tile's `block` indexes both lists; block 0, the
    // clear one, is seeded here and in `flatTiles`.
    std::vector<Square> squares{{clear.data(), kPitch}};
    std::unordered_map<Pixel, Tile> flatTiles{{0, {}}};
    const auto tileFor = [&](const Square& square) {
        // Compares with the previous tile and the one above. In the first column, the previous
        // tile is the last of the row before, which is an equally valid match if its pixels agree.
        for (const std::size_t back : {1, columns_}) {
            if (tiles_.size() < back) continue;
            const Tile neighbour = tiles_[tiles_.size() - back];
            if (square.equals(squares[neighbour.block])) return neighbour;
        }
        const Tile fresh{!square.isFlat(), square.isOpaque(), static_cast<std::uint32_t>(squares.size())};
        // Flat squares of one colour share a single block wherever they lie, which lets
        // `flatUnder` and `draw` compare block numbers instead of pixels.
        const Tile tile = fresh.isMixed ? fresh : flatTiles.try_emplace(*square.pixels, fresh).first->second;
        if (tile.block == fresh.block) squares.push_back(square);
        return tile;
    };
    tiles_.reserve(static_cast<std::size_t>(columns_) * rows_);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const QPoint corner = corner_ + QPoint(column, row) * kTile;
            tiles_.push_back(tileFor({painted.at(corner.x(), corner.y()), painted.stride()}));
        }
    }

    blocks_.reserve(squares.size());
    for (const Square& square : squares) {
        Block& block = blocks_.emplace_back();
        for (int y = 0; y < kPitch; ++y)
            std::memcpy(&block[y * kPitch], square.pixels + y * square.stride, kPitch * sizeof(Pixel));
    }
}

[[gnu::always_inline]] inline void Raster::prefetch(Tile tile) const {
    constexpr std::size_t kCacheLine = 64 / sizeof(Pixel);
    const Block& block = blocks_[tile.block];
    for (std::size_t i = 0; i < block.size(); i += kCacheLine) __builtin_prefetch(&block[i]);
}

std::size_t Raster::bytes() const {
    return sizeof *this + tiles_.size() * sizeof tiles_[0] + blocks_.size() * sizeof(Block);
}

bool Raster::covers(const QRect& area, QPoint offset) const {
    const QRect own = area.translated(-offset - corner_);
    if (!QRect(0, 0, columns_ * kTile, rows_ * kTile).contains(own)) return false;
    for (int row = own.top() / kTile; row <= own.bottom() / kTile; ++row) {
        for (int column = own.left() / kTile; column <= own.right() / kTile; ++column) {
            // One tile that is not opaque throughout decides, so the answer may be false although
            // the pixels asked for are opaque, but never the reverse.
            if (!tileAt(column, row).isOpaque) return false;
        }
    }
    return true;
}

bool Raster::covers(const QRect& area, const rt::Matrix& toDevice) const {
    const auto inverse = toDevice.inverted();
    if (!inverse) return false;
    // The centres of the corner pixels, and a pixel more all round than a sample reads.
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (const rt::Point corner :
         {rt::Point{area.left() + 0.5, area.top() + 0.5}, rt::Point{area.right() + 0.5, area.top() + 0.5},
          rt::Point{area.left() + 0.5, area.bottom() + 0.5},
          rt::Point{area.right() + 0.5, area.bottom() + 0.5}}) {
        const rt::Point place = inverse->map(corner);
        left = std::min(left, place.x);
        right = std::max(right, place.x);
        top = std::min(top, place.y);
        bottom = std::max(bottom, place.y);
    }
    const auto pixel = [](double place, int corner) { return std::floor(place - corner); };
    // A centre at 8.3 from the raster's corner reads pixels 7 and 8 when smooth, as sampling
    // starts half a pixel earlier; the range here runs from 7 to 9. The bounds stay doubles until
    // they are known to lie in the raster, since a huge place would not fit an `int`.
    const double firstX = pixel(left, corner_.x()) - 1, lastX = pixel(right, corner_.x()) + 1;
    const double firstY = pixel(top, corner_.y()) - 1, lastY = pixel(bottom, corner_.y()) + 1;
    if (firstX < 0 || firstY < 0 || lastX >= columns_ * kTile || lastY >= rows_ * kTile) return false;
    for (int row = static_cast<int>(firstY) / kTile; row <= static_cast<int>(lastY) / kTile; ++row) {
        for (int column = static_cast<int>(firstX) / kTile; column <= static_cast<int>(lastX) / kTile;
             ++column) {
            if (!tileAt(column, row).isOpaque) return false;
        }
    }
    return true;
}

void Raster::draw(const Canvas& canvas, QPoint offset, double alpha) const {
    const QPoint origin = corner_ + offset;
    const QRect own = canvas.area().translated(-origin) & QRect(0, 0, columns_ * kTile, rows_ * kTile);
    if (own.isEmpty()) return;
    const unsigned weight = weightOf(alpha);
    const int lastColumn = own.right() / kTile;
    for (int row = own.top() / kTile; row <= own.bottom() / kTile; ++row) {
        const int top = std::max(row * kTile, own.top()),
                  bottom = std::min(row * kTile + kTile - 1, own.bottom());
        for (int column = own.left() / kTile; column <= lastColumn; ++column) {
            if (const Tile tile = tileAt(column, row); tile.isMixed) prefetch(tile);
        }
        for (int column = own.left() / kTile; column <= lastColumn; ++column) {
            const Tile tile = tileAt(column, row);
            const Block& block = blocks_[tile.block];
            const int left = std::max(column * kTile, own.left());
            // Neighbours with the same flat block are joined into one fill: five whole ones become
            // a single part 40 pixels wide. `column` moves on with them, so `right` is worked out
            // afterwards.
            while (!tile.isMixed && column < lastColumn && tileAt(column + 1, row).block == tile.block)
                ++column;
            const int right = std::min(column * kTile + kTile - 1, own.right());

            const Canvas part = canvas.part({origin + QPoint(left, top), origin + QPoint(right, bottom)});
            if (!tile.isMixed) {
                layFlat(part, weight, block[0]);
            } else {
                // When the part starts within a tile, a load runs on past the end of its row, as
                // far as pixel 7 * 9 + 7 + 7 = 77 at most, still within the block's nine rows of
                // nine. Those lanes lie beyond the part's width and are not stored.
                const Pixel* from = &block[top % kTile * kPitch + left % kTile];
                lay(part, weight, tile.isOpaque,
                    [=](int x, int y) { return octet::load(from + y * kPitch + x); });
            }
        }
    }
}

void Raster::resample(const Canvas& canvas, const rt::Matrix& toDevice, double alpha, bool smooth) const {
    constexpr double kMaxShrinking = 1000;  // Keeps the fixed point in range; nothing shows by then.
    const auto inverse = toDevice.inverted();
    if (!inverse) return;
    const rt::Matrix& m = *inverse;
    if (std::max({std::abs(m.a), std::abs(m.b), std::abs(m.c), std::abs(m.d)}) > kMaxShrinking) return;

    const auto fixed = [](double value) { return std::llround(value * (1 << Mapping::kBits)); };
    // Where the centre of device pixel (0, 0) falls. With no scaling and smoothing on, 0.5 less
    // `toCenter` gives place 0 and fraction 0, so each pixel comes back unchanged.
    const rt::Point start = m.map(rt::Point{0.5, 0.5});
    const double toCenter = smooth ? 0.5 : 0;
    const Mapping mapping{{fixed(start.x - corner_.x() - toCenter), fixed(m.a), fixed(m.c)},
                          {fixed(start.y - corner_.y() - toCenter), fixed(m.b), fixed(m.d)},
                          smooth ? 0xff : 0};

    const unsigned weight = weightOf(alpha);
    const QRect& area = canvas.area();
    const auto partAt = [&](int left, int top) {
        return canvas.part({QPoint(left, top), QPoint(std::min(left + kTile - 1, area.right()),
                                                      std::min(top + kTile - 1, area.bottom()))});
    };
    // Sampled last in their row, by when their blocks have arrived.
    QVarLengthArray<std::pair<int, Reach>> mixed;
    // The mapping is linear, so each full tile has the same extent about its first pixel; only
    // cut-off tiles at the edges need their own.
    const Extent ofTile = extentOf(mapping, kTile, kTile);
    for (int top = area.top(); top <= area.bottom(); top += kTile) {
        mixed.clear();
        for (int left = area.left(); left <= area.right(); left += kTile) {
            const Canvas part = partAt(left, top);
            const QSize size = part.area().size();
            const bool isWhole = size == QSize(kTile, kTile);
            // The smaller extent of a cut-off tile decides whether it shows at all. The full
            // extent contains it, so when this reach has a value, the one dereferenced below has
            // one too.
            const auto reach = reachOf(mapping, left, top,
                                       isWhole ? ofTile : extentOf(mapping, size.width(), size.height()));
            if (!reach) continue;
            if (const auto flat = flatUnder(*reach)) {
                layFlat(part, weight, *flat);
            } else {
                // All of a tile is sampled.
                mixed.append({left, isWhole ? *reach : *reachOf(mapping, left, top, ofTile)});
            }
        }
        for (const auto& [left, reach] : mixed) {
            const Samples samples = sample(mapping, left, top, reach);
            Octet common = ~Octet{};
            for (const Octet& row : samples) common &= row;
            lay(partAt(left, top), weight, octet::isZero(~common >> 24),
                [&](int, int y) { return samples[y]; });
        }
    }
}

Raster::Extent Raster::extentOf(const Mapping& mapping, int width, int height) {
    const auto of = [&](const Mapping::Axis& axis) {
        // The last pixel is `width - 1` steps from the first. With steps of 2 across and -1 down,
        // a tile of 8 by 8 spans from -7 to 14 places around its start.
        const std::int64_t across = axis.perX * (width - 1), down = axis.perY * (height - 1);
        return std::pair(std::min(across, {}) + std::min(down, {}),
                         std::max(across, {}) + std::max(down, {}));
    };
    const auto [lowU, highU] = of(mapping.u);
    const auto [lowV, highV] = of(mapping.v);
    return {lowU, highU, lowV, highV};
}

inline std::optional<Raster::Reach> Raster::reachOf(const Mapping& mapping, int left, int top,
                                                    const Extent& extent) const {
    const std::int64_t u = mapping.u(left, top), v = mapping.v(left, top);
    const std::int64_t leftmost = (u + extent.lowU) >> Mapping::kBits,
                       rightmost = (u + extent.highU) >> Mapping::kBits;
    const std::int64_t topmost = (v + extent.lowV) >> Mapping::kBits,
                       bottommost = (v + extent.highV) >> Mapping::kBits;
    const std::int64_t lastX = columns_ * kTile - 1, lastY = rows_ * kTile - 1;
    if (rightmost < 0 || bottommost < 0 || leftmost > lastX || topmost > lastY) return std::nullopt;
    const auto tileOf = [](std::int64_t place, std::int64_t last) {
        // Clamping comes before the division. Places from -5 to 12 thus give tiles 0 to 1, and
        // `overhangs` records that some samples lie outside.
        return static_cast<int>(std::clamp<std::int64_t>(place, 0, last)) / kTile;
    };
    return Reach{tileOf(leftmost, lastX), tileOf(rightmost, lastX), tileOf(topmost, lastY),
                 tileOf(bottommost, lastY),
                 leftmost < 0 || topmost < 0 || rightmost > lastX || bottommost > lastY};
}

inline std::optional<Pixel> Raster::flatUnder(const Reach& reach) const {
    // As words: the compiler would keep a tile's fields apart, in memory.
    const auto bitsOf = [](Tile tile) { return std::bit_cast<std::uint32_t>(tile); };
    constexpr std::uint32_t kMixed = 1;
    // Zero is the word of the clear tile. Where samples lie outside, they are clear, so the reach
    // is flat only if every tile in it is clear as well.
    const std::uint32_t first = reach.overhangs ? 0 : bitsOf(tileAt(reach.firstColumn, reach.firstRow));
    std::uint32_t differs = first & kMixed;
    for (int row = reach.firstRow; row <= reach.lastRow; ++row) {
        for (int column = reach.firstColumn; column <= reach.lastColumn; ++column) {
            const Tile tile = tileAt(column, row);
            // Shifting the flags out leaves the block numbers. The loop does not stop at a
            // difference, as each mixed tile still has to be prefetched.
            differs |= (bitsOf(tile) ^ first) >> kBlockShift;
            if (tile.isMixed) prefetch(tile);
        }
    }
    return differs == 0 ? std::optional(blocks_[first >> kBlockShift][0]) : std::nullopt;
}

/// Where each lane's samples start and how they are weighed, for one row of the device.
struct Raster::Places {
    Octet inside, wholeU, wholeV, across, down;

    /// Unless `isInside`, what falls outside comes from the clear rim.
    Places(Octet u, Octet v, const Raster& raster, const Mapping& mapping, bool isInside) {
        const Pixel width = raster.columns_ * kTile << Mapping::kBits,
                    height = raster.rows_ * kTile << Mapping::kBits;
        // Places are unsigned, so one before the raster has wrapped round and fails the same test
        // as one beyond it. A lane is all ones where it is inside and zero elsewhere, ready for
        // use as a mask.
        inside = isInside ? ~Octet{} : Octet((u < width) & (v < height));
        // Lanes outside are sent to place 0 in both directions, where the fraction is 0 too, so
        // they read just the corner pixel of the clear rim.
        const Octet placeU = u & inside, placeV = v & inside;
        wholeU = placeU >> Mapping::kBits;
        wholeV = placeV >> Mapping::kBits;
        across = placeU >> 8 & mapping.fractionMask;
        down = placeV >> 8 & mapping.fractionMask;
    }
};

Raster::Samples Raster::sample(const Mapping& mapping, int left, int top, const Reach& reach) const {
    // The first sampler needs lanes that share a row of the raster and at most two tiles side by
    // side; the second loads a window of 4 by 4 tiles, which the raster must have; the last takes
    // any reach.
    const bool isUpright = mapping.u.perY == 0 && mapping.v.perX == 0;
    if (isUpright && reach.lastColumn - reach.firstColumn < 2)
        return sampleUpright(mapping, left, top, reach);
        // Without AVX2, picking lanes from two vectors takes a step for each lane.
#ifdef __AVX2__
    if (reach.lastColumn - reach.firstColumn < 4 && reach.lastRow - reach.firstRow < 4 && columns_ >= 4 &&
        rows_ >= 4)
        return sampleNear(mapping, left, top, reach);
#endif
    return sampleFar(mapping, left, top);
}

namespace {

// A bilinear sample is `mix(mix(upperLeft, upperRight, across), mix(lowerLeft, lowerRight, across), down)`;
// here the channels stay apart between the two steps.

/// Every other channel, with room for a product, as `octet::mix` keeps them.
struct Spread {
    octet::Wide even, odd;
};

inline octet::Wide weightsOf(Octet weights) {
    return octet::Wide(weights | weights << 16);
}

inline octet::Wide mixed(octet::Wide a, octet::Wide b, octet::Wide toB) {
    // The weights add up to 256, so the sum is at most 255 * 256 + 128 = 65408 and fits 16 bits.
    // Mixing 100 and 200 at weight 64 gives 32128, which a shift by eight turns into 125.
    return a * (octet::kWhole - toB) + b * toB + 0x80;
}

inline Spread mixedAcross(Octet lefts, Octet rights, octet::Wide toRight) {
    using octet::Wide;
    return {mixed(Wide(lefts) & 0xff, Wide(rights) & 0xff, toRight) >> 8,
            mixed(Wide(lefts) >> 8, Wide(rights) >> 8, toRight) >> 8};
}

inline Octet mixedDown(const Spread& upper, const Spread& lower, octet::Wide toLower) {
    return Octet(mixed(upper.even, lower.even, toLower) >> 8 |
                 (mixed(upper.odd, lower.odd, toLower) & 0xff00));
}

/// The bilinear sample from the pixels at `at[lane]` among `pixels`, with their right and lower neighbours.
inline Octet sampleAt(const Pixel* pixels, int pitch, const Pixel* at, Octet across, Octet down) {
    std::uint64_t upper[octet::kSize], lower[octet::kSize];
#pragma GCC unroll 8
    for (int x = 0; x < octet::kSize; ++x) {
        // Reads a pixel and its right neighbour in one go; the block's ninth column and row make
        // this hold at the edge of a tile.
        std::memcpy(&upper[x], pixels + at[x], sizeof upper[x]);
        std::memcpy(&lower[x], pixels + at[x] + pitch, sizeof lower[x]);
    }
#ifdef __AVX2__
    // Put together in registers: what is stored in pieces and loaded whole waits for the stores. The pairs of
    // lanes 0, 1, 4, 5 go in one, those of 2, 3, 6, 7 in the other, for one instruction each to take apart.
    using Pairs [[gnu::vector_size(32)]] = std::uint64_t;
    const auto halves = [](const std::uint64_t* pairs) {
        return std::pair(Octet(Pairs{pairs[0], pairs[1], pairs[4], pairs[5]}),
                         Octet(Pairs{pairs[2], pairs[3], pairs[6], pairs[7]}));
    };
    const auto lefts = [](Octet a, Octet b) {
        // The shuffle works within each 128-bit half and takes two pixels from `a`, then two from
        // `b`: the left pixels of lanes 0, 1, 2, 3 and then 4, 5, 6, 7, in order.
        return Octet(_mm256_shuffle_ps(__m256(a), __m256(b), _MM_SHUFFLE(2, 0, 2, 0)));
    };
    const auto rights = [](Octet a, Octet b) {
        return Octet(_mm256_shuffle_ps(__m256(a), __m256(b), _MM_SHUFFLE(3, 1, 3, 1)));
    };
#else
    const auto halves = [](const std::uint64_t* pairs) {
        const auto* pixels = reinterpret_cast<const Pixel*>(pairs);
        return std::pair(octet::load(pixels), octet::load(pixels + octet::kSize));
    };
    const auto lefts = [](Octet a, Octet b) {
        return __builtin_shufflevector(a, b, 0, 2, 4, 6, 8, 10, 12, 14);
    };
    const auto rights = [](Octet a, Octet b) {
        return __builtin_shufflevector(a, b, 1, 3, 5, 7, 9, 11, 13, 15);
    };
#endif
    const auto [upperA, upperB] = halves(upper);
    const auto [lowerA, lowerB] = halves(lower);
    const octet::Wide toRight = weightsOf(across);
    return mixedDown(mixedAcross(lefts(upperA, upperB), rights(upperA, upperB), toRight),
                     mixedAcross(lefts(lowerA, lowerB), rights(lowerA, lowerB), toRight), weightsOf(down));
}

}  // namespace

Raster::Samples Raster::sampleUpright(const Mapping& mapping, int left, int top, const Reach& reach) const {
    // All lanes of a row read the same one or two rows of the raster, from one tile or two side by side; each
    // picks its pair of pixels from those rows.
    const Octet u = mapping.u.lanes(left, top);
    // A zero octet stands in for v, so `inside` speaks only of the columns; rows are tested one by
    // one below.
    const Places columns(u, Octet{}, *this, mapping, false);
    const Octet placeInRow = columns.wholeU - static_cast<Pixel>(reach.firstColumn * kTile);
    // With the first column 2, place 21 is 5 within the row and comes from the first tile; place
    // 26 is 10, so it is pixel 2 of the second.
    const Octet inSecond = Octet(placeInRow >= static_cast<Pixel>(kTile)), pick = placeInRow % kTile;
    const bool hasSecond = reach.lastColumn > reach.firstColumn;
    const octet::Wide toRight = weightsOf(columns.across);
    const auto rowMixed = [&](int tileRow, int rowInBlock) {
        const auto pairsIn = [&](int column, Octet& lefts, Octet& rights) {
            const Pixel* row = &blocks_[tileAt(column, tileRow).block][rowInBlock * kPitch];
            lefts = __builtin_shuffle(octet::load(row), pick);
            rights = __builtin_shuffle(octet::load(row + 1), pick);
        };
        Octet lefts, rights;
        pairsIn(reach.firstColumn, lefts, rights);
        if (hasSecond) {
            Octet secondLefts, secondRights;
            pairsIn(reach.firstColumn + 1, secondLefts, secondRights);
            lefts = (secondLefts & inSecond) | (lefts & ~inSecond);
            rights = (secondRights & inSecond) | (rights & ~inSecond);
        }
        return mixedAcross(lefts, rights, toRight);
    };

    // Where the next row of the device starts in the same row of the raster or the one below, what was mixed
    // across is used again.
    Samples samples;
    const Pixel height = rows_ * kTile << Mapping::kBits;
    // No row equals -2 or the -1 after it, so the first row that is inside mixes both rows afresh.
    int upperRow = -2;
    Spread upper{}, lower{};
    for (int y = 0; y < kTile; ++y) {
        const auto v = static_cast<Pixel>(mapping.v(left, top + y));
        if (v >= height) {
            samples[y] = Octet{};  // What falls outside is clear.
            continue;
        }
        const int row = static_cast<int>(v >> Mapping::kBits), tileRow = row / kTile,
                  rowInBlock = row % kTile;
        if (row == upperRow + 1) {
            // This holds across tiles too: after row 7 of a block, `lower` came from its ninth
            // row, which repeats row 0 of the tile below.
            upper = lower;
            lower = rowMixed(tileRow, rowInBlock + 1);
        } else if (row != upperRow) {
            upper = rowMixed(tileRow, rowInBlock);
            lower = rowMixed(tileRow, rowInBlock + 1);
        }
        upperRow = row;
        samples[y] =
            mixedDown(upper, lower, weightsOf(octet::all(v >> 8 & mapping.fractionMask))) & columns.inside;
    }
    return samples;
}

Raster::Samples Raster::sampleNear(const Mapping& mapping, int left, int top, const Reach& reach) const {
    // Where the blocks of 4 × 4 tiles around the reach start, among the pixels of all blocks, for each lane
    // to look up in registers.
    static_assert(std::bit_cast<std::uint32_t>(Tile{true, false, 5}) == (5 << kBlockShift | 1));
    constexpr int kAcross = 4;
    // Moves the window back where it would run off the grid: with 5 rows and a reach from row 3,
    // it starts at row 1 and still holds rows 3 and 4.
    const int firstRow = std::min(reach.firstRow, rows_ - kAcross);
    const int firstColumn = std::min(reach.firstColumn, columns_ - kAcross);
    using Quad [[gnu::vector_size(16)]] = std::uint32_t;
    const auto quad = [&](int row) {
        Quad tiles;
        std::memcpy(&tiles, &tiles_[(firstRow + row) * columns_ + firstColumn], sizeof tiles);
        return tiles;
    };
    const auto startsOf = [&](int row) {
        // The shift leaves the block's number, and the blocks lie one after another, so the
        // product is the index of its first pixel.
        return (Octet(__builtin_shufflevector(quad(row), quad(row + 1), 0, 1, 2, 3, 4, 5, 6, 7)) >>
                kBlockShift) *
               kBlockPixels;
    };
    const Octet lowStarts = startsOf(0), highStarts = startsOf(2);

    // First where all samples start, then the pixels: in passes, each of which keeps either the vector or the
    // scalar units busy. The places are read from memory, which is quicker than taking lanes out of a
    // register one by one.
    Pixel at[kTile][octet::kSize];
    Samples across, down;
    Octet u = mapping.u.lanes(left, top), v = mapping.v.lanes(left, top);
    for (int y = 0; y < kTile; ++y) {
        const Places places(u, v, *this, mapping, !reach.overhangs);
        // Numbers the 16 tiles of the window row by row, as the two halves of the table hold them.
        // For lanes outside, the subtraction may wrap; the mask keeps the lookup in the table, and
        // `inside` discards its result.
        const Octet tile = ((places.wholeV / kTile - static_cast<Pixel>(firstRow)) * kAcross +
                            places.wholeU / kTile - static_cast<Pixel>(firstColumn)) &
                           (2 * octet::kSize - 1);
        // Outside, the clear block.
        octet::store(at[y], (__builtin_shuffle(lowStarts, highStarts, tile) + places.wholeV % kTile * kPitch +
                             places.wholeU % kTile) &
                                places.inside);
        across[y] = places.across;
        down[y] = places.down;
        // Adding the step modulo 2^32 gives the same low bits as `lanes` would for the next row,
        // with no rounding to pile up.
        u += static_cast<Pixel>(mapping.u.perY);
        v += static_cast<Pixel>(mapping.v.perY);
    }
    Samples samples;
    for (int y = 0; y < kTile; ++y)
        samples[y] = sampleAt(blocks_.data()->data(), kPitch, at[y], across[y], down[y]);
    return samples;
}

Raster::Samples Raster::sampleFar(const Mapping& mapping, int left, int top) const {
    // Each lane looks up its tile first.
    Samples tiles, within, across, down;
    Octet u = mapping.u.lanes(left, top), v = mapping.v.lanes(left, top);
    for (int y = 0; y < kTile; ++y) {
        const Places places(u, v, *this, mapping, false);
        // A lane outside has place 0 and so tile 0, whose first pixel is rim. For place (21, 10)
        // the lane takes tile 2 of row 1 and, in the block, pixel 2 * 9 + 5 = 23.
        tiles[y] = places.wholeV / kTile * static_cast<Pixel>(columns_) + places.wholeU / kTile;
        within[y] = places.wholeV % kTile * kPitch + places.wholeU % kTile;
        across[y] = places.across;
        down[y] = places.down;
        u += static_cast<Pixel>(mapping.u.perY);
        v += static_cast<Pixel>(mapping.v.perY);
    }
    Pixel at[kTile][octet::kSize];
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < octet::kSize; ++x)
            at[y][x] = tiles_[tiles[y][x]].block * kBlockPixels + within[y][x];
    }
    Samples samples;
    for (int y = 0; y < kTile; ++y)
        samples[y] = sampleAt(blocks_.data()->data(), kPitch, at[y], across[y], down[y]);
    return samples;
}

}  // namespace platform
