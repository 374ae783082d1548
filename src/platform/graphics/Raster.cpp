#include "platform/graphics/Raster.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <unordered_map>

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
    const Octet top = octet::scaled(octet::all(color), octet::all(weight));
    lay(canvas, octet::kWhole, qAlpha(top[0]) == 255, [=](int, int) { return top; });
}

}  // namespace

struct Raster::Samples : std::array<Octet, kTile> {};

/// The pixels of one block, where they were painted.
struct Raster::Square {
    const Pixel* pixels;
    int stride;

    /// Whether `bits(x, y)` is zero for all octets of the square.
    template <class Bits>
    static bool none(Bits bits) {
        Octet any{};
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
    static constexpr int kBits = 16;

    struct Axis {
        std::int64_t start, perX, perY;

        std::int64_t operator()(int x, int y) const { return start + perX * x + perY * y; }
        /// The whole pixels that samples for `area` start in.
        std::pair<std::int64_t, std::int64_t> reach(const QRect& area) const {
            const std::int64_t first = (*this)(area.x(), area.y());
            const std::int64_t across = perX * (area.width() - 1), down = perY * (area.height() - 1);
            return {(first + std::min(across, {}) + std::min(down, {})) >> kBits,
                    (first + std::max(across, {}) + std::max(down, {})) >> kBits};
        }
        /// For a row of eight pixels. The low bits are enough, since only places near the raster are asked
        /// for.
        Octet lanes(int x, int y) const {
            return static_cast<Pixel>((*this)(x, y)) +
                   Octet{0, 1, 2, 3, 4, 5, 6, 7} * static_cast<Pixel>(perX);
        }
    };

    Axis u, v;
    int fractionMask;
};

// A clear rim goes all round, which the edges fade into when they are resampled.
Raster::Raster(const QRect& box, const std::function<void(const Canvas&)>& paint)
    : corner_(box.topLeft() - QPoint(1, 1)),
      columns_(box.width() / kTile + 1),
      rows_(box.height() / kTile + 1) {
    const Layer painted({corner_, QSize(columns_ * kTile + 1, rows_ * kTile + 1)});
    paint(painted.part(box));
    cut(painted);
}

void Raster::cut(const Canvas& painted) {
    // First the tiles, and where each new block lies in the painting; then the blocks, allocated once.
    const Block clear{};
    std::vector<Square> squares{{clear.data(), kPitch}};
    std::unordered_map<Pixel, Tile> flatTiles{{0, {}}};
    const auto tileFor = [&](const Square& square) {
        for (const std::size_t back : {1, columns_}) {
            if (tiles_.size() < back) continue;
            const Tile neighbour = tiles_[tiles_.size() - back];
            if (square.equals(squares[neighbour.block])) return neighbour;
        }
        const Tile fresh{!square.isFlat(), square.isOpaque(), static_cast<std::uint32_t>(squares.size())};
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
            while (!tile.isMixed && column < lastColumn && tileAt(column + 1, row).block == tile.block)
                ++column;
            const int right = std::min(column * kTile + kTile - 1, own.right());

            const Canvas part = canvas.part({origin + QPoint(left, top), origin + QPoint(right, bottom)});
            if (!tile.isMixed) {
                layFlat(part, weight, block[0]);
            } else {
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
    QVarLengthArray<int> mixed;  // Sampled last in their row, by when their blocks have arrived.
    for (int top = area.top(); top <= area.bottom(); top += kTile) {
        mixed.clear();
        for (int left = area.left(); left <= area.right(); left += kTile) {
            const Canvas part = partAt(left, top);
            const auto flat = flatUnder(part.area(), mapping);
            flat ? layFlat(part, weight, *flat) : mixed.append(left);
        }
        for (const int left : mixed) {
            const Samples samples = sample(mapping, left, top);
            lay(partAt(left, top), weight, false, [&](int, int y) { return samples[y]; });
        }
    }
}

inline std::optional<Pixel> Raster::flatUnder(const QRect& area, const Mapping& mapping) const {
    const auto [left, right] = mapping.u.reach(area);
    const auto [top, bottom] = mapping.v.reach(area);
    const std::int64_t lastX = columns_ * kTile - 1, lastY = rows_ * kTile - 1;
    if (right < 0 || bottom < 0 || left > lastX || top > lastY) return 0;

    const bool overhangs = left < 0 || top < 0 || right > lastX || bottom > lastY;
    const auto tileOf = [](std::int64_t place, std::int64_t last) {
        return static_cast<int>(std::clamp<std::int64_t>(place, 0, last)) / kTile;
    };
    const int firstColumn = tileOf(left, lastX), lastColumn = tileOf(right, lastX);
    const int firstRow = tileOf(top, lastY), lastRow = tileOf(bottom, lastY);
    const Tile first = overhangs ? Tile{} : tileAt(firstColumn, firstRow);
    bool isFlat = !first.isMixed;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Tile tile = tileAt(column, row);
            isFlat &= tile.block == first.block;
            if (tile.isMixed) prefetch(tile);
        }
    }
    return isFlat ? std::optional(blocks_[first.block][0]) : std::nullopt;
}

Raster::Samples Raster::sample(const Mapping& mapping, int left, int top) const {
    // In passes over the whole tile, each of which keeps either the vector or the scalar units busy.
    Samples tiles, within, across, down;
    const Pixel width = columns_ * kTile << Mapping::kBits, height = rows_ * kTile << Mapping::kBits;
    Octet u = mapping.u.lanes(left, top), v = mapping.v.lanes(left, top);
    for (int y = 0; y < kTile; ++y) {
        // What falls outside comes from the clear rim.
        const Octet inside = Octet((u < width) & (v < height));
        const Octet placeU = u & inside, placeV = v & inside;
        const Octet wholeU = placeU >> Mapping::kBits, wholeV = placeV >> Mapping::kBits;
        tiles[y] = wholeV / kTile * static_cast<Pixel>(columns_) + wholeU / kTile;
        within[y] = wholeV % kTile * kPitch + wholeU % kTile;
        across[y] = placeU >> 8 & mapping.fractionMask;
        down[y] = placeV >> 8 & mapping.fractionMask;
        u += static_cast<Pixel>(mapping.u.perY);
        v += static_cast<Pixel>(mapping.v.perY);
    }

    Pixel upper[kTile][2 * kTile], lower[kTile][2 * kTile];  // Pairs of neighbours.
    for (int y = 0; y < kTile; ++y) {
#pragma GCC unroll 8
        for (int x = 0; x < kTile; ++x) {
            const Pixel* corner = &blocks_[tiles_[tiles[y][x]].block][within[y][x]];
            // In the order that the shuffles below undo cheaply.
            const int slot = (x & 1) * 2 + (x & 2) * 4 + (x & 4);
            std::memcpy(&upper[y][slot], corner, 2 * sizeof(Pixel));
            std::memcpy(&lower[y][slot], corner + kPitch, 2 * sizeof(Pixel));
        }
    }

    Samples samples;
    for (int y = 0; y < kTile; ++y) {
        const auto mixed = [&](const Pixel* pairs) {
            const Octet a = octet::load(pairs), b = octet::load(pairs + octet::kSize);
            return octet::mix(__builtin_shufflevector(a, b, 0, 2, 8, 10, 4, 6, 12, 14),
                              __builtin_shufflevector(a, b, 1, 3, 9, 11, 5, 7, 13, 15), across[y]);
        };
        samples[y] = octet::mix(mixed(upper[y]), mixed(lower[y]), down[y]);
    }
    return samples;
}

}  // namespace platform
