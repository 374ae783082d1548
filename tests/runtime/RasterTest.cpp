/*
 * Compares Raster's drawing with a slow version that works out one pixel at a time. Both paint the
 * same art, then draw it on equal grounds at many places, sizes and alphas, and the results must
 * match in every bit, whether drawn whole or in pieces. Colours are premultiplied throughout,
 * which the blending relies on. A last test takes what covers() claims and checks it by drawing
 * over two different grounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/Raster.h"

namespace platform {
namespace {

// The drawing of a raster, one pixel at a time in the plainest way: what the fast paths must give, bit for
// bit.
namespace plain {

constexpr int kTile = kPixelsAtOnce;

// Goes from a to b as weight runs from 0 to 256, rounding each channel. Weight 0 gives a exactly,
// and halfway from 0 to 255 is (255 * 128 + 128) >> 8 = 128.
Pixel mix(Pixel a, Pixel b, unsigned weight) {
    Pixel mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const unsigned from = a >> shift & 0xff, to = b >> shift & 0xff;
        mixed |= ((from * (256 - weight) + to * weight + 0x80) >> 8 & 0xff) << shift;
    }
    return mixed;
}

// The two shifts divide by 255 with rounding: 255 * 127 + 128 is 32513, plus 127 is 32640, and >>
// 8 gives 127. No channel of a premultiplied top exceeds its alpha and none of under exceeds kept,
// so the addition cannot carry into the next channel.
Pixel over(Pixel top, Pixel ground) {
    const unsigned kept = 255 - (top >> 24);
    Pixel under = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const unsigned product = (ground >> shift & 0xff) * kept + 0x80;
        under |= ((product + (product >> 8)) >> 8 & 0xff) << shift;
    }
    return top + under;
}

// Fades top first, as a mix with a clear pixel. At 256 the mix would change nothing, so it is left
// out.
Pixel lay(Pixel top, Pixel ground, unsigned weight) {
    return over(weight < 256 ? mix(0, top, weight) : top, ground);
}

/// The pixels of a raster as they were painted, with the clear rim round them.
struct Painting {
    QRect tiles;  ///< Where the raster's tiles lie.
    Layer pixels;

    // The tiles start one pixel left of and above the box. Dividing and adding 1 gives at least
    // width + 1 columns, so the box fits behind that rim. The layer has one further column and
    // row, because resample() reads the right and lower neighbours even at the last pixel of the
    // tiles.
    Painting(const QRect& box, const std::function<void(const Canvas&)>& paint)
        : tiles(box.topLeft() - QPoint(1, 1),
                QSize((box.width() / kTile + 1) * kTile, (box.height() / kTile + 1) * kTile)),
          pixels(tiles.adjusted(0, 0, 1, 1)) {
        // The painter gets just the box, so the rim stays clear.
        paint(pixels.part(box));
    }
    /// Counts from the corner of the tiles.
    Pixel at(std::int64_t x, std::int64_t y) const { return *pixels.at(tiles.x() + x, tiles.y() + y); }

    void draw(const Canvas& canvas, QPoint offset, double alpha) const {
        const QRect own = canvas.area() & tiles.translated(offset);
        for (int y = own.top(); y <= own.bottom(); ++y) {
            for (int x = own.left(); x <= own.right(); ++x) {
                Pixel& pixel = *canvas.at(x, y);
                pixel = lay(*pixels.at(x - offset.x(), y - offset.y()), pixel, weightOf(alpha));
            }
        }
    }

    void resample(const Canvas& canvas, const rt::Matrix& toDevice, double alpha, bool smooth) const {
        // Works backwards, from each device pixel to its place in the raster, so that no pixel is
        // drawn twice. A collapsed matrix has no way back and draws nothing.
        const auto inverse = toDevice.inverted();
        if (!inverse) return;
        const rt::Matrix& m = *inverse;
        // Steps of more than 1000 source pixels for one device pixel draw nothing; a scale of 1e-4
        // would take steps of 10000.
        if (std::max({std::abs(m.a), std::abs(m.b), std::abs(m.c), std::abs(m.d)}) > 1000) return;
        // Sixteen bits hold the fraction: 1.5 becomes 98304.
        const auto fixed = [](double value) { return std::llround(value * 65536); };
        const rt::Point start = m.map(rt::Point{0.5, 0.5});
        // Smooth sampling measures from pixel centres. Unmoved, device pixel 0 starts at 0.5 - 0.5
        // = 0 and takes source pixel 0 with no share of its neighbour. Sharp sampling keeps the
        // 0.5 and cuts off the fraction.
        const double toCenter = smooth ? 0.5 : 0;
        const std::int64_t startU = fixed(start.x - tiles.x() - toCenter),
                           startV = fixed(start.y - tiles.y() - toCenter);
        const std::int64_t uPerX = fixed(m.a), uPerY = fixed(m.c), vPerX = fixed(m.b), vPerY = fixed(m.d);
        const unsigned fractionMask = smooth ? 0xff : 0;

        const QRect& area = canvas.area();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Places wrap round at 32 bits, and what falls outside is clear.
                const auto u = static_cast<std::uint32_t>(startU + uPerX * x + uPerY * y);
                const auto v = static_cast<std::uint32_t>(startV + vPerX * x + vPerY * y);
                // The values are unsigned, so a place just left of or above the tiles has wrapped
                // to a huge one, and a single comparison catches both sides.
                if (u >= std::uint32_t(tiles.width()) << 16 || v >= std::uint32_t(tiles.height()) << 16)
                    continue;
                const std::int64_t left = u >> 16, top = v >> 16;
                // The top 8 bits of the fraction: u = 0x28000 is pixel 2 with a weight of 128 for
                // pixel 3. A mask of 0 makes both weights 0, which leaves just the upper left
                // pixel.
                const unsigned across = u >> 8 & fractionMask, down = v >> 8 & fractionMask;
                const Pixel upper = mix(at(left, top), at(left + 1, top), across);
                const Pixel lower = mix(at(left, top + 1), at(left + 1, top + 1), across);
                Pixel& pixel = *canvas.at(x, y);
                pixel = lay(mix(upper, lower, down), pixel, weightOf(alpha));
            }
        }
    }
};

}  // namespace plain

/// Premultiplied, from a colour and an alpha.
Pixel premultiplied(unsigned rgb, unsigned alpha) {
    // The division rounds down, so no channel exceeds alpha, as over() needs: 0xe0 at alpha 128
    // gives 112. Bits of rgb above the low 24 are ignored.
    Pixel pixel = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) pixel |= ((rgb >> shift & 0xff) * alpha / 255) << shift;
    return pixel;
}

/// Flat areas opaque and not, gradients, noise and nothing, in tiles and across them; only noise when small.
void paintTestArt(const Canvas& canvas) {
    const QRect& area = canvas.area();
    // A fixed start, and a step for every pixel whether it is used or not, give the same area the
    // same art each time. The raster and the plain painting come from separate calls and must hold
    // the same pixels.
    std::uint32_t noise = 12345;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            noise = noise * 1664525 + 1013904223;
            // Counted from the corner of the area, so that the art does not depend on where the
            // box lies. The gradient's alpha, 3 * down + 20, is capped at 255 from down 79 on.
            const int across = x - area.left(), down = y - area.top();
            const Pixel noisy = premultiplied(noise >> 8, noise >> 24);
            Pixel pixel = 0;
            if (area.width() < 40)
                pixel = noisy;
            else if (across < 40)
                pixel = down < 50 ? 0xff3080c0 : premultiplied(0xe02060, 128);
            else if (across < 90)
                pixel = premultiplied(0x102030 + across * 0x020103, std::min(255, 3 * down + 20));
            else if (across < 110 && down > 20)
                pixel = noisy;
            else if (down > 60)
                pixel = 0xff000000 | (down * 2) << 16 | across;
            *canvas.at(x, y) = pixel;
        }
    }
}

/// A ground that shows through what is not opaque.
void paintGround(const Canvas& canvas) {
    // Opaque and partly clear pixels alternate like a chessboard, so blending meets both kinds
    // next to each other.
    const QRect& area = canvas.area();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            *canvas.at(x, y) = premultiplied(x * 0x030507 + y * 0x0b0301, (x ^ y) & 1 ? 255 : 90);
    }
}

struct Difference {
    int count = 0;
    QPoint first;
    Pixel expected = 0, got = 0;
};

Difference differenceOf(const Canvas& expected, const Canvas& got) {
    Difference difference;
    const QRect& area = expected.area();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (*expected.at(x, y) == *got.at(x, y)) continue;
            // The whole struct is replaced at the first difference, with count set to 1 again;
            // later ones only raise the count.
            if (difference.count++ == 0) difference = {1, {x, y}, *expected.at(x, y), *got.at(x, y)};
        }
    }
    return difference;
}

/// Draws on the whole canvas at once, and again in odd pieces.
template <class Draw, class Expect>
void expectSame(const QRect& area, Draw draw, Expect expect, const std::string& what) {
    const Layer expected(area), whole(area), pieces(area);
    for (const Layer* layer : {&expected, &whole, &pieces}) paintGround(*layer);
    expect(expected);
    draw(whole);
    // Pieces of 29 by 37 cut the canvas at uneven places, and & area trims the last ones. A path
    // that depends on where its canvas begins or ends would draw them differently from the whole.
    for (int top = area.top(); top <= area.bottom(); top += 37) {
        for (int left = area.left(); left <= area.right(); left += 29)
            draw(pieces.part(QRect(left, top, 29, 37) & area));
    }
    for (const Layer* layer : {&whole, &pieces}) {
        const Difference difference = differenceOf(expected, *layer);
        EXPECT_EQ(difference.count, 0)
            << what << (layer == &whole ? ", whole" : ", in pieces") << ": first at " << difference.first.x()
            << ", " << difference.first.y() << " 0x" << std::hex << difference.got << " for 0x"
            << difference.expected;
    }
}

/// Over a table of ways of drawing the raster.
void expectSameDrawing(const QRect& box) {
    const Raster raster(box, paintTestArt);
    const plain::Painting painting(box, paintTestArt);
    // Starts at negative coordinates, so that rounding below 0 is tested too.
    const QRect device(-40, -30, 260, 190);

    // Scales first and turns afterwards, so uneven scales follow the raster's own axes.
    const auto turned = [&](double degrees, double scaleX, double scaleY, double x, double y) {
        const double angle = degrees * M_PI / 180, cos = std::cos(angle), sin = std::sin(angle);
        return rt::Matrix{scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, x, y};
    };
    // The last two must leave the ground untouched: 1e-4 is past the limit of 1000 once inverted,
    // and zeros have no inverse.
    const std::vector<std::pair<const char*, rt::Matrix>> places{
        {"moved by a fraction", rt::Matrix::translation(10.3, -4.7)},
        {"moved by whole pixels", rt::Matrix::translation(3, 5)},
        {"zoomed up", {1.7, 0, 0, 1.7, -20.2, 0.4}},
        {"zoomed up unevenly", {3.1, 0, 0, 1.25, -30, 11.6}},
        {"zoomed down", {0.45, 0, 0, 0.45, 37.5, 20.1}},
        {"shrunk far", {0.07, 0, 0, 0.11, 60, 30}},
        {"flipped", {-1, 0, 0, 1, 150.5, 0}},
        {"flipped both ways and zoomed", {-1.3, 0, 0, -0.8, 170, 120.25}},
        {"with half its height showing", rt::Matrix::translation(20, 120)},
        {"quarter turn", turned(90, 1, 1, 120, -10)},
        {"turned a little", turned(3, 1, 1, 0.5, 0.5)},
        {"turned and zoomed up", turned(30, 1.6, 1.6, 40, -60)},
        {"turned and zoomed down", turned(-140, 0.6, 0.6, 100, 110)},
        {"turned and mirrored", turned(200, -1.1, 0.9, 60, 40)},
        {"sheared", {1, 0.3, -0.5, 1, 20, 5}},
        {"past the reach of the fixed point", {1e-4, 0, 0, 1e-4, 0, 0}},
        {"collapsed", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [name, place] : places) {
        for (const bool smooth : {true, false}) {
            for (const double alpha : {1.0, 0.6, 0.02}) {
                const std::string what = std::to_string(box.width()) + " wide, " + name +
                                         (smooth ? ", smooth" : ", sharp") + ", at alpha " +
                                         std::to_string(alpha);
                expectSame(
                    device, [&](const Canvas& canvas) { raster.resample(canvas, place, alpha, smooth); },
                    [&](const Canvas& canvas) { painting.resample(canvas, place, alpha, smooth); }, what);
            }
        }
    }
    // The last offset pushes the art past the top of the canvas at -30. Of the small box, rows 3
    // to 15, only the last lands on it, at 15 - 45 = -30.
    for (const QPoint offset : {QPoint(0, 0), QPoint(-9, 21), QPoint(60, -45)}) {
        for (const double alpha : {1.0, 0.4}) {
            expectSame(
                device, [&](const Canvas& canvas) { raster.draw(canvas, offset, alpha); },
                [&](const Canvas& canvas) { painting.draw(canvas, offset, alpha); },
                std::to_string(box.width()) + " wide, copied at " + std::to_string(offset.x()) + ", " +
                    std::to_string(offset.y()));
        }
    }
}

TEST(RasterTest, ResamplingAndCopyingGiveWhatThePlainWayGives) {
    // Large enough for every way of sampling, and too small for some.
    for (const QRect& box : {QRect(-13, 7, 157, 91), QRect(5, 3, 19, 13)}) expectSameDrawing(box);
}

TEST(RasterTest, WhereAResampledRasterCoversNothingUnderItShows) {
    const QRect box(-13, 7, 157, 91);
    const Raster raster(box, paintTestArt);
    const std::vector<std::pair<const char*, rt::Matrix>> places{
        {"zoomed up", {1.7, 0, 0, 1.7, -20.2, 0.4}},
        {"zoomed down unevenly", {0.93, 0, 0, 0.71, 3.5, -2.2}},
        {"turned", {0.94, 0.34, -0.34, 0.94, 30.3, -8.6}},
        {"flipped", {-1.25, 0, 0, 1.25, 210.5, 3}},
    };
    for (const auto& [name, place] : places) {
        // Keeps the test from passing when covers() says no everywhere.
        int covered = 0;
        // At every place, so that some areas end just where the opaque parts do.
        for (int top = -30; top < 190; top += 2) {
            for (int left = -40; left < 260; left += 3) {
                const QRect area(left, top, 16, 12);
                // Only a yes is tested; covers() may say no to an area that is opaque after all.
                if (!raster.covers(area, place)) continue;
                ++covered;
                // The same drawing over two unlike grounds ends alike only if nothing of the
                // ground comes through, which is what covers() promised. It is drawn at alpha 1,
                // as fading would let the ground in.
                const Layer onGround(area), onBlack(area);
                paintGround(onGround);
                onBlack.fill(0xff000000);
                for (const bool smooth : {true, false}) {
                    raster.resample(onGround, place, 1, smooth);
                    raster.resample(onBlack, place, 1, smooth);
                    EXPECT_EQ(differenceOf(onGround, onBlack).count, 0)
                        << name << " at " << left << ", " << top << (smooth ? ", smooth" : ", sharp");
                }
            }
        }
        // The opaque parts of the art are large enough to cover some.
        EXPECT_GT(covered, 0) << name;
    }
}

}  // namespace
}  // namespace platform
