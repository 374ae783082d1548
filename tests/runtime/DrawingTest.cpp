/*
 * Checks drawing at three levels: single pixels of small scenes, whole frames made by
 * FrameRenderer, and the RasterCache by itself. The frame tests keep one renderer running over
 * several ticks, so that it can reuse what it drew before, and compare it with a fresh renderer
 * given a list recorded from the same state. The two must agree to the last bit, so a stale area
 * shows up as a difference. The cache tests count how often the making function runs, which tells
 * whether a raster was kept.
 */
#include <QPainter>
#include <atomic>
#include <thread>

#include "platform/graphics/FrameRenderer.h"
#include "platform/graphics/QtDrawing.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/graphics/RasterCache.h"
#include "runtime/art/Library.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/draw/Recorder.h"
#include "support/ArtFixture.h"

namespace rt {
namespace {

// In pair, blue covers the left half of red, so x below 50 is blue and the rest up to 100 is red.
// The expected pixels follow from that.
class DrawingTest : public ArtFixture {
protected:
    void SetUp() override {
        // The timing of busy gives both moving and still frames: the spinner changes through frame
        // 12, the window from 15 to 20, and the ghost leaves after 18.
        start(R"(
pair:
  actors:
    under: {rect: [0, 0, 100, 100], fill: "#f00"}
    over: {rect: [0, 0, 50, 100], fill: "#00f"}
sticker: {picture: [140, 140], edge: 10, grey: true, actors: {art: {use: pair, at: [20, 20]}}}
busy:
  frames: 24
  actors:
    ground: {rect: [0, 0, 640, 1120], fill: "#cfc"}
    spinner: {use: pair, at: [300, 300]}
    ghost: {use: pair, at: [320, 340], during: 5-18}
    window: {use: pair, at: [100, 800], crop: [10, 10, 60, 60, 12]}
  keys:
    1-12: {spinner: {rot: 100, scale: 1.7}, ghost: {alpha: 0.3}}
    14-20: {window: {x: 400, tint: 0.5}}
    16: {spinner: {z: 1}}
veil: {rect: [0, 0, 640, 1120], fill: "#204"}
card:
  actors:
    back: {rect: [0, 0, 640, 1120], fill: "#48c"}
    art: {use: pair, at: [200, 200], rot: 30, scale: 2}
    window: {use: pair, at: [100, 700], crop: [10, 10, 60, 60, 12]}
)");
    }
};

TEST_F(DrawingTest, GroupAlphaColourAndMirroring) {
    const auto pair = place("pair");
    pair->setAlpha(0.5);
    // The colour comes back without the alpha multiplied in, so blue stays at 255. Were each child
    // faded by itself, red would come through. 0.5 * 255 is 127.5, hence the tolerance of 1 below.
    EXPECT_EQ(pixelAt(20, 20) & 0xffffff, 0x0000ffu) << "the red must not show through the blue";
    EXPECT_NEAR(pixelAt(20, 20) >> 24, 128, 1);

    // An alpha above 1 counts as opaque. Red at (70, 20) goes from 255 to 127.5, rounded to 0x80,
    // and green from 0 to 255.
    pair->setAlpha(1.5);
    pair->setColorTransform({.redMultiplier = 0.5, .greenOffset = 255});
    EXPECT_EQ(pixelAt(70, 20), 0xff80ff00);

    pair->setColorTransform({});
    pair->setX(200);
    pair->setScaleX(-1);
    // Mirrored about x 200, stage 180 is 200 - 180 = 20 in the pair, in the blue half.
    EXPECT_EQ(pixelAt(180, 20), 0xff0000ff);
    pair->setRotation(-90);
    pair->setScaleX(0);
    EXPECT_TRUE(player().record().empty());
}

TEST_F(DrawingTest, MaskShowsOnlyWhatLiesUnderItAndCaptureIgnoresAHiddenRoot) {
    const auto pair = place("pair");
    const auto mask = player().root().addNew<Shape>();
    mask->beginFill(0x00ff00);
    mask->drawCircle(50, 50, 30);
    pair->setMask(mask);
    // (60, 50) is 10 from the centre of the mask and (24, 24) about 37, past the radius of 30. The
    // mask lends only its shape: its green is not seen.
    EXPECT_EQ(pixelAt(60, 50), 0xffff0000);
    EXPECT_EQ(pixelAt(24, 24), 0u);

    pair->hide();
    EXPECT_EQ(pixelAt(60, 50), 0u);
    // (90, 90) lies outside the circle too, so red here shows that capture leaves out the root's
    // mask along with its hidden state.
    EXPECT_EQ(capture(*pair, 100, 100)->pixel(90, 90), 0xffff0000);
}

TEST_F(DrawingTest, PictureIsGreyedAndDieCut) {
    const PicturePtr sticker = player().library().picture("sticker");
    // The pair fills 20 to 120 and the edge adds 10 round it: x 15 falls in the white edge, x 2
    // outside it, and x 100 in what was red, where grey makes the channels equal.
    EXPECT_EQ(sticker->pixel(15, 70), 0xffffffff);
    EXPECT_EQ(sticker->pixel(2, 70), 0u);
    EXPECT_EQ(sticker->pixel(100, 70) >> 16 & 0xff, sticker->pixel(100, 70) & 0xff);
}

TEST_F(DrawingTest, JapaneseTextWrapsIsMeasuredAndShrinks) {
    // Eight characters of 20 units in a width of 101 make a line of five, 100 wide, and a line of
    // three. Two such lines are too tall for a height of 30.
    const auto field = make<TextField>(
        TextBlock{.text = "あいうえおかきく", .style = {.size = 20}, .box = Rect{0, 0, 101, 30}});
    EXPECT_EQ(field->lineCount(), 2);
    EXPECT_NEAR(field->textWidth(), 100, 1);
    EXPECT_TRUE(field->overflows());
    // overflows() must answer for the new setting, not from a layout made before it.
    field->block().shrinks = true;
    EXPECT_FALSE(field->overflows());

    EXPECT_FALSE(rt::host().graphics.layoutText("執事", {}, 0).lacksGlyph);
    EXPECT_TRUE(rt::host().graphics.layoutText("執\U0001F600", {}, 0).lacksGlyph);
}

// Compares byte by byte, so channel by channel. Both images must have the same size and format,
// since the length is taken from a alone and b is read to the same end.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i)
        largest = std::max(largest, std::abs(a.constBits()[i] - b.constBits()[i]));
    return largest;
}

TEST_F(DrawingTest, VectorsAndRastersLookAsQtPaintsThem) {
    const DrawingPtr drawing = host->graphics().loadSvg(R"svg(<g stroke="#420" stroke-width="5">
        <linearGradient id="g"><stop stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
        <rect x="-30" y="-20" width="90" height="70" rx="12" fill="url(#g)"/>
        <path d="M60 10h60v60H60zM75 25h30v30H75z" fill="#0f8" fill-rule="evenodd" opacity=".5"/>
        <circle cx="50" cy="110" r="40" fill="#fc0" stroke-dasharray="12 9" stroke-linecap="round"/>
        <polyline points="100,90 190,110 110,180" fill="none"/></g>)svg");
    const QSize size(160, 160);
    const Rect view{0, 0, 160, 160};
    for (const Transform& place :
         {Transform{}, {150, 4.5, -1}, {40, -10, 1.13, 0.9, 25}, {-900, -2900, 30, 30}}) {
        // vectors is copied before the fill, so it gets no black from here: drawFromVectors has to
        // set the background as well as the art for the images to agree.
        QImage expected(size, QImage::Format_RGB32), vectors = expected.copy();
        expected.fill(Qt::black);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(platform::toQt(place.matrix()));
        static_cast<const platform::QtDrawing&>(*drawing).paint(painter);
        // Ends the painting before the image is read; otherwise the painter would stay active on
        // it until the loop body ends.
        painter.end();

        Recorder recorder(Recorder::Purpose::Show);
        recorder.addDrawing(drawing, place.matrix());
        const DisplayList list = recorder.take();
        platform::drawFromVectors(vectors, list, view);
        platform::FrameRenderer renderer;
        renderer.render(list, view, size);

        // Shrinks 160 pixels to 40, so that slightly different smoothing along an edge counts for
        // little, while a shape in the wrong place or colour still stands out.
        const auto coarse = [&](const QImage& image) {
            return image.scaled(size / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        EXPECT_LE(largestDifference(coarse(vectors), coarse(expected)), 24) << "at x " << place.x;
        // Rasters are held against the vectors rather than against Qt, so the two allowances add
        // up: they may be as much as 48 from what Qt paints.
        EXPECT_LE(largestDifference(coarse(renderer.image()), coarse(vectors)), 24) << "at x " << place.x;
    }
}

TEST_F(DrawingTest, RedrawingOnlyWhatChangedGivesTheWholeFrame) {
    const Rect stage{0, 0, 640, 1120};
    const QSize size(480, 840);
    // Lives through all the frames, since what changed can only be told from the frame rendered
    // before.
    platform::FrameRenderer running;
    place("busy");
    for (int frame = 1; frame <= 24; ++frame) {
        host->tick();
        const QRegion changed = running.render(player().record(), stage, size);
        platform::FrameRenderer fresh;
        fresh.render(player().record(), stage, size);

        EXPECT_EQ(largestDifference(running.image(), fresh.image()), 0) << "frame " << frame;
        // Frame 13 repeats the end of the keys 1-12, and frame 14 is the start of 14-20, where the
        // window has not moved yet. After 20 nothing moves, and the ghost is gone already.
        EXPECT_EQ(changed.isEmpty(), frame == 13 || frame == 14 || frame > 20) << "frame " << frame;
    }
}

TEST_F(DrawingTest, AFadeOverMostOfTheScreenGivesTheWholeFrame) {
    const Rect stage{0, 0, 640, 1120};
    const QSize size(480, 840);
    platform::FrameRenderer running;
    const auto busy = place("busy");
    const auto veil = place("veil");
    // It fades in and out while the scene under it moves, stands still, and changes where it is.
    for (int frame = 1; frame <= 40; ++frame) {
        host->tick();
        // The busy scene started again from its first frame at 25, so it is moving by itself when
        // it is shifted.
        if (frame == 30) busy->setPosition(40, 0);
        // Rises from 0.13 at frame 1 to 0.79 at 23, then falls from 0.8 at 24 to 0.32 at 40. It
        // differs between any two neighbouring frames, so the veil changes whatever the scene
        // does.
        veil->setAlpha(frame < 24 ? 0.1 + 0.03 * frame : 0.8 - 0.03 * (frame - 24));
        veil->setVisible(frame < 34 || frame > 36);
        running.render(player().record(), stage, size);
        platform::FrameRenderer fresh;
        fresh.render(player().record(), stage, size);
        // Stops at the first wrong frame, because later ones build on the running image and could
        // repeat the error.
        ASSERT_EQ(largestDifference(running.image(), fresh.image()), 0) << "frame " << frame;
    }
}

TEST_F(DrawingTest, AFadingGroupGivesTheWholeFrameAndRedrawsOnlyUnderItsMembers) {
    const Rect stage{0, 0, 640, 1120};
    const QSize size(480, 840);
    platform::FrameRenderer running;
    place("busy");
    // Over most of the screen, a card fades while what it holds stands still, while one of them moves, while
    // it is recoloured and while it moves.
    const auto card = player().root().addNew<Container>();
    card->addNew<Clip>("card");
    const auto badge = card->addNew<Clip>("pair");
    // Two specks in far corners, in one group.
    const auto specks = player().root().addNew<Container>();
    specks->addNew<Clip>("pair")->setScale(0.1);
    const auto speck = specks->addNew<Clip>("pair");
    speck->setPosition(600, 1080);
    speck->setScale(0.1);
    // In image pixels; on the stage this is (520, 640). It lies inside the box round both specks,
    // 0 to 610 by 0 to 1090, but in neither speck, and the busy scene does not reach it.
    const QPoint between(390, 480);
    for (int frame = 1; frame <= 32; ++frame) {
        host->tick();
        card->setAlpha(0.9 - 0.025 * frame);
        if (frame >= 8 && frame < 12) badge->setPosition(20 * frame, 300);
        if (frame == 16) card->setColorTransform(ColorTransform::tint(0x204080, 0.5));
        if (frame >= 20) card->setPosition(3 * frame, 0);
        card->setVisible(frame < 26);
        // Alternates so that the group of specks changes in every frame, also once the card is
        // gone.
        specks->setAlpha(frame % 2 ? 0.5 : 0.8);
        const QRegion changed = running.render(player().record(), stage, size);
        platform::FrameRenderer fresh;
        fresh.render(player().record(), stage, size);
        ASSERT_EQ(largestDifference(running.image(), fresh.image()), 0) << "frame " << frame;
        // Frame 26 is left out: there the card vanishes, and all it covered has to be redrawn.
        // From 27 on, redrawing the box round the specks instead of each speck would touch this
        // point.
        if (frame > 26) {
            EXPECT_FALSE(changed.contains(between)) << "frame " << frame;
        }
    }
}

TEST_F(DrawingTest, WhatIsPaintedAheadIsWhatShowsAndChangesNoPixel) {
    const Rect stage{0, 0, 640, 1120};
    const QSize size(480, 840);
    place("busy");
    const auto page = player().root().addNew<Container>();
    const auto sticker = page->addNew<Bitmap>(player().library().picture("sticker"));
    sticker->setScale(0.72);
    page->setPosition(200, 300);
    page->hide();
    // Announced while hidden but already at its final position and scale, so what is painted ahead
    // is the page at rest and not a step of its growth.
    player().showSoon(*page);
    const DisplayList coming = player().takeComing();
    ASSERT_EQ(coming.size(), 1u);
    EXPECT_TRUE(player().takeComing().empty());

    platform::FrameRenderer ahead;
    ahead.expect(coming);
    for (int frame = 1; frame <= 8; ++frame) {
        host->tick();
        // It grows into place, and rests there.
        page->setVisible(frame >= 3);
        // Gives 0.25, 0.5, 0.75 and 1 at frames 3 to 6, then stays at 1. Frames 1 and 2 give -0.25
        // and 0, but the page is hidden then.
        page->setScale(std::min(1.0, (frame - 2) / 4.0));
        ahead.render(player().record(), stage, size);
        platform::FrameRenderer fresh;
        fresh.render(player().record(), stage, size);
        EXPECT_EQ(largestDifference(ahead.image(), fresh.image()), 0) << "frame " << frame;
    }
    const DisplayList shown = player().record();
    EXPECT_NE(std::ranges::find(shown, coming.front()), shown.end());
}

TEST_F(DrawingTest, AClipIsAnnouncedAsItWillStandOnLaterFramesAndWhatIsCoveredIsPaintedAhead) {
    const Rect stage{0, 0, 640, 1120};
    const QSize size(480, 840);
    const auto busy = place("busy");
    const auto veil = place("veil");
    host->tick();
    // Asks for frames 5 and 6 while the clip stands at 1. This must not move the clip itself: the
    // check of currentFrame() below finds 6 after five further ticks.
    player().showSoon(*busy, 5, 6);
    const DisplayList coming = player().takeComing();

    platform::FrameRenderer ahead;
    ahead.render(player().record(), stage, size);
    const std::size_t veiled = ahead.cachedBytes();
    ahead.expect(coming);
    std::vector<DisplayList> shown;
    for (int frame = 2; frame <= 6; ++frame) {
        host->tick();
        veil->setVisible(frame < 6);
        ahead.render(player().record(), stage, size);
        // The busy scene lies under the veil, so only what was expected has been painted of it.
        if (frame == 2) {
            EXPECT_GT(ahead.cachedBytes(), veiled);
        }
        // Hidden just for this recording, so that the list holds the busy scene alone, as coming
        // does.
        veil->hide();
        shown.push_back(player().record());
        veil->setVisible(frame < 6);
    }
    platform::FrameRenderer fresh;
    fresh.render(player().record(), stage, size);
    EXPECT_EQ(largestDifference(ahead.image(), fresh.image()), 0);

    ASSERT_EQ(busy->currentFrame(), 6);
    // shown starts at frame 2, so index 3 is frame 5 and index 4 is frame 6. The announced list is
    // the one followed by the other.
    DisplayList expected = shown[3];
    expected.insert(expected.end(), shown[4].begin(), shown[4].end());
    EXPECT_EQ(coming, expected);
}

TEST(RasterCacheTest, WhatWasDearToMakeOutlastsWhatWasCheapAndTheBudgetHolds) {
    using platform::Raster;
    // Every tile differs, so that each raster holds all its pixels.
    const auto painted = [] {
        return Raster({0, 0, 64, 64}, [](const platform::Canvas& canvas) {
            for (int y = 0; y < 64; ++y) {
                // x fills bits 10 to 15 and y bits 2 to 7, so no two pixels are equal: (3, 5)
                // gives 0xff000c14.
                for (int x = 0; x < 64; ++x) *canvas.at(x, y) = 0xff000000 | x << 10 | y << 2;
            }
        });
    };
    const std::size_t bytes = painted().bytes();
    platform::RasterCache cache(8 * bytes);
    int made = 0;
    const auto get = [&](const std::shared_ptr<const void>& source, std::chrono::milliseconds dearness) {
        // The sleep is inside the making function, so that it counts as the time the raster took.
        // Only the source tells the keys apart, as both numbers are the same throughout.
        cache.get({source, 1, 1}, [&] {
            ++made;
            std::this_thread::sleep_for(dearness);
            return painted();
        });
    };

    // dear goes in first, and then 41 others pass through room for eight. It can only last by its
    // 30 milliseconds of making, not by recent use.
    const auto dear = std::make_shared<int>(), cheap = std::make_shared<int>();
    get(dear, std::chrono::milliseconds(30));
    for (int i = 0; i < 20; ++i) get(std::make_shared<int>(), {});
    get(cheap, {});
    for (int i = 0; i < 20; ++i) get(std::make_shared<int>(), {});
    EXPECT_LE(cache.usedBytes(), 8 * bytes);

    made = 0;
    get(dear, {});
    EXPECT_EQ(made, 0) << "the dear raster was let go";
    get(cheap, {});
    EXPECT_EQ(made, 1) << "the cheap raster was kept";

    // What is held stays, however cheap, until it is used or released; then it may go as before. No more
    // than a quarter of the budget is held, so that what shows is not made again in every frame.
    const auto held = std::make_shared<int>(), released = std::make_shared<int>();
    const auto unheld = std::make_shared<int>();
    get(held, {});
    get(released, {});
    get(unheld, {});
    // A quarter of eight rasters is two, so these two fill the share exactly and the next is
    // refused.
    EXPECT_TRUE(cache.hold({held, 1, 1}));
    EXPECT_TRUE(cache.hold({released, 1, 1}));
    EXPECT_FALSE(cache.hold({unheld, 1, 1})) << "more than a quarter of the budget was held";
    EXPECT_FALSE(cache.hold({std::make_shared<int>(), 1, 1}));
    cache.release({released, 1, 1});
    for (int i = 0; i < 20; ++i) get(std::make_shared<int>(), {});
    // Twenty cheap rasters have just passed through. The held one outlasted them, but this use
    // ends its hold, so the next twenty push it out.
    made = 0;
    get(held, {});
    EXPECT_EQ(made, 0) << "the held raster was let go";
    get(released, {});
    EXPECT_EQ(made, 1) << "the released raster was kept";
    for (int i = 0; i < 20; ++i) get(std::make_shared<int>(), {});
    made = 0;
    get(held, {});
    EXPECT_EQ(made, 1) << "the raster that was used stayed held";
    EXPECT_LE(cache.usedBytes(), 8 * bytes);
    get(unheld, {});
    // The release gave back one part of the share and the use of held the other, so there is room
    // again.
    EXPECT_TRUE(cache.hold({unheld, 1, 1})) << "what was used was still counted as held";
}

TEST(RasterCacheTest, ARasterAskedForByManyPaintersAtOnceIsMadeOnceAndOneThatWouldWaitMayDoElseFirst) {
    using platform::RasterCache;
    RasterCache cache(1 << 20);
    const RasterCache::Key key{std::make_shared<int>(), 1, 1};
    std::atomic<int> made = 0, setAside = 0;
    std::atomic<bool> isMaking = false;
    const auto make = [&] {
        isMaking = true;
        ++made;
        // Gives the other five time to arrive; if the raster were ready sooner, no painter would
        // be set aside.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return platform::Raster({0, 0, 8, 8}, [](const platform::Canvas& canvas) { canvas.fill(0xff102030); });
    };
    // Sized before the threads start, so that each writes to its own element and needs no lock.
    std::vector<platform::RasterPtr> got(6);
    std::vector<std::thread> painters;
    painters.emplace_back([&] { got[0] = cache.get(key, make); });
    while (!isMaking) std::this_thread::yield();
    // i is captured by value because it changes while the threads run. Of 1 to 5 just 2 and 4 are
    // even, hence the two set aside.
    for (std::size_t i = 1; i < got.size(); ++i) {
        painters.emplace_back([&, i] {
            if (i % 2 == 0) {
                // While this object lives, get() on this thread throws InTheMaking rather than
                // wait. It ends with the block, so the second get() waits like the others.
                const RasterCache::Waiting rather(false);
                try {
                    cache.get(key, make);
                } catch (const RasterCache::InTheMaking&) {
                    ++setAside;
                }
            }
            got[i] = cache.get(key, make);
        });
    }
    for (std::thread& painter : painters) painter.join();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(setAside, 2);
    for (const platform::RasterPtr& raster : got) EXPECT_EQ(raster, got[0]);
}

}  // namespace
}  // namespace rt
