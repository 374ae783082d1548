/*
 * Drives a WindowHost from outside, with xdotool for input, and judges it mostly by the pixels of
 * a screen grab. The fixture puts the window at the screen's origin, so one fixed formula maps
 * stage points to screen pixels for both clicks and colour checks. Input takes effect as the event
 * loop runs, so a test sends it, runs events until a condition holds, and then looks at what its
 * subscriptions recorded. The page tests serve their own HTML over loopback. An Application must
 * already exist, which main() sees to.
 */
#include <gmock/gmock.h>

#include <QBuffer>
#include <QScreen>
#include <QTemporaryDir>
#include <csignal>

#include "platform/app/Application.h"
#include "platform/window/WindowHost.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "support/EventLoop.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

using namespace support;
using testing::ElementsAre;

// The alpha byte is full because QImage::pixel() reports opaque pixels that way and the colours
// are compared whole.
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

/// The window is 900 x 840 pixels, so a stage unit is 0.75 of them and there is a bar of 210 on either side.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        // The white runs far past both sides of the stage, so bars that stay black show that the
        // host keeps art out of them.
        addBox({-1000, 0, 3000, 1120}, kWhite);
        host.window().setGeometry(0, 0, 600, 560);
        host.window().show();
    }

    // Waits for the first paint, so that no test sends input to a window that is not up yet. An
    // ASSERT returns from its function, which a constructor does not allow.
    void SetUp() override { ASSERT_TRUE(becomes({320, 560}, kWhite)); }

    rt::Ref<rt::Container> addBox(const rt::Rect& rect, QRgb color) {
        const auto box = host.player().root().addNew<rt::Container>();
        const auto shape = box->addNew<rt::Shape>();
        shape->beginFill(color & 0xffffff);
        shape->drawRect(rect);
        return box;
    }

    // Stage point (100, 200) is pixel (285, 150). This holds only while the window keeps its place
    // and size.
    static QPoint pixelOf(rt::Point stage) { return {210 + qRound(stage.x * 0.75), qRound(stage.y * 0.75)}; }
    static QImage screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }
    static bool becomes(rt::Point stage, QRgb color) {
        // The screen is grabbed afresh at each poll, since the frame that brings the colour is
        // painted while events run.
        return runEventsUntil([&] { return screen().pixel(pixelOf(stage)) == color; });
    }

    static void xdotool(const QString& arguments) {
        // The arguments are split at spaces, so none may contain one. A failure here leaves only
        // this helper; the calling test goes on.
        ASSERT_EQ(QProcess::execute("xdotool", arguments.split(' ')), 0);
    }
    static void click(rt::Point stage, int button = 1) {
        xdotool(
            QString("mousemove %1 %2 click %3").arg(pixelOf(stage).x()).arg(pixelOf(stage).y()).arg(button));
    }

    std::unique_ptr<rt::WebView> showPage(const std::string& url) {
        // The viewport is in the device's units, so the stage rectangle is scaled by the device's
        // width over the stage's 640. The caller owns the view, and the page goes when the view is
        // destroyed.
        const double scale = host.player().host().system.device().screenWidth / 640.0;
        auto view = host.player().host().webViews.create();
        view->setViewport({40 * scale, 100 * scale, 560 * scale, 600 * scale});
        view->setVisible(true);
        view->load(url);
        return view;
    }

    // Declared before the host, so the directory exists when the host is built and is removed only
    // after the host is gone.
    QTemporaryDir storage;
    WindowHost host{DeviceProfile::Desktop, storage.path().toStdString(), {}};
    std::vector<std::string> events;
};

TEST_F(WindowTest, ShowsMovingArtLetterboxedAndSharpAndAnswersAClick) {
    const auto box = addBox({100, 200, 100, 100}, kRed);
    std::vector<rt::Point> clicks;
    const auto clicking = host.player().root().clicked.subscribe(
        [&](const rt::PointerEvent& event) { clicks.push_back(event.stage); });
    const auto sliding = host.player().ticked.subscribe([&] {
        // The box waits for a click and then moves by 40 a tick up to an offset of 200, which puts
        // its art at 300 to 400.
        if (!clicks.empty() && box->x() < 200) box->setX(box->x() + 40);
    });
    ASSERT_TRUE(becomes({150, 250}, kRed));

    // The first click lands in the left bar, at pixel 135, and the second uses another button.
    // Neither may be recorded, so the third is the only one.
    click({-100, 250});
    click({150, 250}, 3);
    click({152, 252});
    // This point turns red only at the end of the slide: one step earlier, at offset 160, the art
    // stops at 360.
    ASSERT_TRUE(becomes({396, 250}, kRed));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_NEAR(clicks[0].x, 152, 1);
    EXPECT_NEAR(clicks[0].y, 252, 1);

    // Only pure colours: an edge is not blurred, and the box has left no trail.
    const QImage shown = screen();
    // Row 180 is stage y 240, which runs through the box. Stage x 300 to 400 is pixels 435 to 510.
    for (int x = 0; x < 900; ++x) {
        const QRgb expected = x < 210 || x >= 690 ? kBlack : x >= 435 && x < 510 ? kRed : kWhite;
        ASSERT_EQ(shown.pixel(x, 180), expected) << "at x " << x;
    }
}

TEST_F(WindowTest, TypesAndPastesIntoTheFieldThatWasPressed) {
    const auto field =
        host.player().root().addNew<rt::TextField>(rt::TextBlock{.box = rt::Rect{0, 0, 400, 100}});
    field->setEditable(true);
    host.player().host().system.setClipboard("お嬢様\n");

    click({200, 50});
    // BackSpace removes the b, Escape must add nothing, and the pasted line break must be dropped.
    // The 7 comes last to mark that all the keys before it were handled.
    xdotool("key a b BackSpace Escape ctrl+v 7");
    runEventsUntil([&] { return field->text().ends_with('7'); });
    EXPECT_EQ(field->text(), "aお嬢様7");
}

TEST_F(WindowTest, MinimisingSuspendsAndClosingEndsOnce) {
    rt::Player& player = host.player();
    const auto off = player.deactivated.subscribe([&] { events.push_back("off"), player.setFrameRate(0); });
    const auto on = player.activated.subscribe([&] { events.push_back("on"), player.setFrameRate(24); });
    const auto exiting = player.exiting.subscribe([&] { events.push_back("exit"); });
    int ticks = 0;
    const auto counting = player.ticked.subscribe([&] { ++ticks; });

    host.window().setWindowState(Qt::WindowMinimized);
    // Timers must still run at frame rate 0. The handle turns false once the timer has fired, so
    // the wait covers 150 ms in which no tick may come.
    const auto timer = player.after(150, [&] { events.push_back("timer"); });
    ASSERT_TRUE(runEventsUntil([&] { return !timer; }));
    EXPECT_EQ(ticks, 0);

    // The ticks that were missed are not made up for.
    host.window().setWindowState(Qt::WindowNoState);
    const std::int64_t startMs = player.host().clock.elapsedMs();
    // Seven ticks span at least six intervals, 6 * 1000 / 24 = 250 ms, less one for a clock in
    // whole milliseconds. Ticks made up for would arrive sooner.
    ASSERT_TRUE(runEventsUntil([&] { return ticks >= 7; }));
    EXPECT_GE(player.host().clock.elapsedMs() - startMs, 249);

    host.window().close();
    // The window is already closed here, so quitting as well must not add a second "off" or
    // "exit".
    host.quit();
    EXPECT_THAT(events, ElementsAre("off", "timer", "on", "off", "exit"));
}

TEST(QuitSignalsTest, ARepeatedSignalStillEndsInOrder) {
    int calls = 0;
    const QuitSignals quitSignals([&] { ++calls; });
    std::raise(SIGTERM);
    // Raised before any event is processed, so both signals are pending together and must lead to
    // one call. By default SIGTERM would end the process.
    std::raise(SIGTERM);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

TEST_F(WindowTest, AnExceptionInATickEndsTheEventLoopAndReachesItsCaller) {
    const auto failing = host.player().ticked.subscribe([] { throw std::range_error("broken art"); });
    // Qt does not support exceptions passing through its event loop, so run() has to carry this
    // one out to its caller itself.
    EXPECT_THROW(static_cast<Application*>(qApp)->run(), std::range_error);
}

TEST_F(WindowTest, OpensOnlyWebAndStoreAddresses) {
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "ssh://host", ""}) {
        EXPECT_FALSE(host.player().host().system.openUrl(url)) << url;
    }
}

TEST_F(WindowTest, WebViewShowsFetchedPicturesButNoLocalOnesAndReportsLinks) {
    SKIP_WITHOUT_LOOPBACK();
    const auto png = [](QRgb color) {
        QImage image(800, 200, QImage::Format_RGB32);
        image.fill(color);
        QBuffer bytes;
        image.save(&bytes, "PNG");
        return bytes.data().toStdString();
    };
    // The local picture is red, a colour used nowhere else on the page, so any red pixel means
    // that it was read.
    const std::string secret = storage.filePath("secret.png").toStdString();
    ASSERT_TRUE(host.player().host().files.write(secret, png(kRed)));
    LoopbackServer server;
    server->Get("/wall/", [&](const auto&, auto& out) {
        // The page asks for the local file by bare path, by file URL and from inside an SVG.
        out.set_content(
            "<title>壁</title><a href='next?a=1&amp;b=%20'><img src='wide.png'></a><br><img src='" + secret +
                "' width=99 height=99><img src='file://" + secret +
                "' width=99 height=99><img src='sly.svg'>",
            "text/html");
    });
    server->Get("/wall/sly.svg", [&](const auto&, auto& out) {
        out.set_content(
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='99' "
            "height='99'><image width='99' height='99' xlink:href='" +
                secret + "'/></svg>",
            "image/svg+xml");
    });
    server->Get("/wall/wide.png", [&](const auto&, auto& out) { out.set_content(png(kBlue), "image/png"); });

    auto view = showPage(server.url("/wall/"));
    ASSERT_TRUE(becomes({100, 150}, kBlue));
    EXPECT_EQ(view->title(), "壁");

    // The blue shows only that wide.png has arrived; the other pictures get this time to appear.
    runEventsFor(100);
    const QImage shown = screen();
    // This point is 8 units inside the view's right edge at 600. A picture 800 wide that ran on
    // past the edge would make it blue.
    EXPECT_EQ(shown.pixel(pixelOf({592, 150})), kWhite) << "a wide picture is not fitted to the view";
    // Samples lie 20 units, or 15 pixels, apart, so a picture 99 wide cannot slip between them.
    for (int y = 100; y < 700; y += 20) {
        for (int x = 40; x < 600; x += 20) ASSERT_NE(shown.pixel(pixelOf({1.0 * x, 1.0 * y})), kRed);
    }

    // Records "game" if a press on the page also reaches the stage beneath it.
    const auto pressing = host.player().root().pressed.subscribe([&](auto&) { events.push_back("game"); });
    view->allowNavigation = [&](const std::string& url) {
        events.push_back(url);
        // Destroys the view from within its own callback, which it must survive. The address is
        // recorded first, since the string may go with the view.
        view.reset();
        return false;
    };
    click({100, 150});
    ASSERT_TRUE(becomes({100, 150}, kWhite));
    // The link is resolved against /wall/, with &amp; decoded and %20 left encoded.
    EXPECT_THAT(events, ElementsAre(server.url("/wall/next?a=1&b=%20")));
}

TEST_F(WindowTest, ADragScrollsAPageWithoutFollowingTheLinkUnderIt) {
    SKIP_WITHOUT_LOOPBACK();
    LoopbackServer server;
    server->Get("/", [](const auto&, auto& out) {
        const auto band = [](const std::string& color) {
            std::string lines;
            for (int i = 0; i < 15; ++i) lines += "WWWWWWWWWWWW<br>";
            // The text has the colour of its band, so glyphs do not disturb the colour checks.
            return "<p style='background: " + color + "'><a href='" + color + "' style='color: " + color +
                   "'>" + lines + "</a>";
        };
        out.set_content(band("red") + band("blue") + band("black"), "text/html");
    });
    const auto view = showPage(server.url("/"));
    view->allowNavigation = [&](const std::string& url) { return events.push_back(url), false; };
    ASSERT_TRUE(becomes({100, 300}, kRed));

    // Drags up by 350 pixels in two moves and lets go at y 100, still inside the view, which spans
    // 75 to 525.
    xdotool("mousemove 290 450 mousedown 1 mousemove 290 300 mousemove 290 100 mouseup 1");
    ASSERT_TRUE(becomes({100, 300}, kBlue));
    click({100, 300});
    runEventsUntil([&] { return !events.empty(); });
    // Had the drag followed its link, an address ending in /red would come first.
    EXPECT_THAT(events, ElementsAre(server.url("/blue")));
}

TEST_F(WindowTest, TheGameTicksOnWhileAnOddPageIsLaidOut) {
    SKIP_WITHOUT_LOOPBACK();
    LoopbackServer server;
    // Qt takes about a second over one word of this length.
    server->Get("/", [](const auto&, auto& out) {
        out.set_content("<body bgcolor=blue>" + std::string(96 << 10, '_'), "text/html");
    });
    const auto view = showPage(server.url("/"));
    int ticks = 0;
    rt::Subscription counting;
    // Ticks are counted only from the page's arrival until it shows, which is when the layout is
    // done. A layout that held up the event loop would leave the count near zero.
    const auto arriving =
        view->loaded.subscribe([&] { counting = host.player().ticked.subscribe([&] { ++ticks; }); });
    ASSERT_TRUE(becomes({48, 300}, kBlue));
    EXPECT_GT(ticks, 5);
}

}  // namespace
}  // namespace platform
