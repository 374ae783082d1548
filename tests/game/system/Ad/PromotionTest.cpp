/*
 * Checks the two in-house ad pages, the promotion and the wall: when they open, how they react to
 * bad or missing replies, where they are placed and where their links lead. The fixture serves a
 * good page for both, and its helpers open one and wait for the reply to arrive. Only one of the
 * two is open at a time, since opening either closes the other, so page() is the page of the one
 * opened last.
 */
#include "AdFixture.h"
#include "corvale/utility/DisplayUtil.h"

namespace game {
namespace {

using ::testing::ContainsRegex;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Its title is what makes it acceptable, but the status counts too: the same body sent with a 500
// is refused.
constexpr const char* GOOD_PAGE = "<title>おしらせ</title>";

class PromotionTest : public AdFixture {
protected:
    PromotionTest() : AdFixture(platform::DeviceProfile::Android) {
        serve(WALL_PATH, GOOD_PAGE);
        serve(PROMOTION_PATH, GOOD_PAGE);
        finishSceneChange();
    }

    // Saves the first play because a new player is not shown the promotion, and passes true so
    // that it opens more than once in a run.
    void openPromotion() {
        main().mainShori->saveFirstPly();
        ads().showJishaZengamen(true);
        host.wait(2);
    }
    void openWall() {
        ads().showJishaWall();
        host.wait(2);
    }
    // The last child is the topmost one. The parent must have children, and a child that is not a
    // clip throws std::bad_cast.
    rt::Clip& topOf(rt::Container& parent) { return dynamic_cast<rt::Clip&>(*parent.children().back()); }
};

TEST_F(PromotionTest, ThePromotionShowsOnceARunAndNotToANewPlayer) {
    const auto shows = [this] {
        // Closes what the previous call opened, so the result speaks for this call alone.
        ads().closeAllAdsAndJisha();
        ads().showJishaZengamen();
        return ads().isShownJishaZengamen();
    };
    EXPECT_FALSE(shows());
    main().mainShori->saveFirstPly();
    EXPECT_TRUE(shows());
    EXPECT_FALSE(shows());
    ads().reset();
    EXPECT_TRUE(shows());
}

TEST_F(PromotionTest, ThePromotionShieldsTheScreenHidesWhileSuspendedAndCloses) {
    openPromotion();
    rt::Clip& popup = topOf(host.player().root());
    // This point lies below the page, which ends at y = 760, so it is the popup itself that has to
    // catch the pointer there.
    EXPECT_TRUE(pointer().targetAt({20, 1100}).isWithin(popup));
    // Goes past the five seconds after which an unanswered promotion closes; one that has its page
    // must stay.
    host.wait(6000);
    ASSERT_TRUE(page());
    EXPECT_EQ(page()->viewport(), corvale::DisplayUtil::stageToDisplayRect(80, 360, 480, 400));

    host.player().deactivated.notify();
    EXPECT_FALSE(page());
    host.player().activated.notify();
    EXPECT_TRUE(page());

    tap(*popup.child("pop.closeButton"));
    EXPECT_FALSE(ads().isShownJishaZengamen());
    EXPECT_FALSE(page());
}

TEST_F(PromotionTest, ABadPageClosesThePromotionAndLeavesTheWallWaiting) {
    for (const rt::HttpResponse& reply :
         std::vector<rt::HttpResponse>{{200, "no title"},
                                       {200, "<title>Error 404</title>"},
                                       {200, "<title>Not Found</title>"},
                                       {200, "<title>ページがありません</title>"},
                                       {500, GOOD_PAGE}}) {
        SCOPED_TRACE(reply.body);
        replies[WALL_PATH] = replies[PROMOTION_PATH] = reply;
        openPromotion();
        EXPECT_FALSE(ads().isShownJishaZengamen());
        openWall();
        EXPECT_TRUE(ads().isShownJishaWall());
        EXPECT_FALSE(page());
    }
    serve(WALL_PATH, GOOD_PAGE);
    // The wall is still open without a page here, so asking for it again has to fetch the new
    // reply.
    openWall();
    EXPECT_TRUE(page());
}

TEST_F(PromotionTest, ASilentServerEndsThePromotionAfterFiveSeconds) {
    replies[PROMOTION_PATH] = std::nullopt;
    openPromotion();
    // Opening has already waited 2 ms, so this check falls at 4992 ms and the next one at 5002 ms,
    // either side of the limit.
    host.wait(4990);
    EXPECT_TRUE(ads().isShownJishaZengamen());
    host.wait(10);
    EXPECT_FALSE(ads().isShownJishaZengamen());
}

TEST_F(PromotionTest, TheWallKeepsItsPageUntilTheSceneChanges) {
    ads().showJishaWall();
    rt::Clip& wall = topOf(main());
    // Clicked with no wait after the opening, so the wall closes while its request is still under
    // way.
    host.click(wall.child("button_close")->globalBounds().center());
    host.wait(2);
    EXPECT_FALSE(ads().isShownJishaWall());
    EXPECT_FALSE(page()) << "it arrived after the closing";
    EXPECT_FALSE(pointer().targetAt({5, 5}).isWithin(wall));

    ads().showJishaWall();
    // No wait here either: the page that arrived after the closing was kept and shows at once,
    // without a second request.
    EXPECT_TRUE(page());
    EXPECT_TRUE(pointer().targetAt({5, 5}).isWithin(wall));
    EXPECT_THAT(requested(WALL_PATH), SizeIs(1));

    // A scene change drops the kept page, so the next opening asks the server again.
    goTo(SceneClass::SelectScene);
    EXPECT_FALSE(page());
    openWall();
    EXPECT_THAT(requested(WALL_PATH), SizeIs(2));

    openPromotion();
    EXPECT_FALSE(ads().isShownJishaWall());
    openWall();
    EXPECT_FALSE(ads().isShownJishaZengamen());
}

TEST_F(PromotionTest, PagesAreSizedToTheScreen) {
    struct Case {
        int width, height;
        rt::Rect wallArea;
        std::string wallQuery, promotionQuery;
    };
    // The 640 by 1120 stage is fitted to the screen and the spare direction grows: 640 * 2340 /
    // 1080 gives 1386 after truncation, and 1120 * 1536 / 2048 gives 840. The wall's area follows
    // the screen, but its query keeps width=620 in both cases.
    for (const Case& c : {Case{1080, 2340, {10, 30, 620, 1160}, "height=1160", "d_h=1386&d_w=640"},
                          Case{1536, 2048, {-90, 110, 820, 1000}, "height=1000", "d_h=1120&d_w=840"}}) {
        host.system.deviceInfo.screenWidth = c.width;
        host.system.deviceInfo.screenHeight = c.height;
        relaunch();
        openPromotion();
        // Opened last, so that page() below is the wall's page.
        openWall();
        const std::string tail = "&v_no=[0-9.]+&airVer=[^&]+&platform=native&xram=[0-9]+$";
        EXPECT_THAT(requested(WALL_PATH).back(), ContainsRegex("app_id=604&width=620&" + c.wallQuery + tail));
        EXPECT_THAT(requested(PROMOTION_PATH).back(), ContainsRegex("app_id=604&" + c.promotionQuery + tail));
        const rt::Rect& area = c.wallArea;
        EXPECT_EQ(page()->viewport(),
                  corvale::DisplayUtil::stageToDisplayRect(area.x, area.y, area.width, area.height));
    }
}

TEST_F(PromotionTest, LinksLeaveTheAppUnlessTheirHostIsTheAdNetwork) {
    enum Route { Inside, Outside, Nowhere };
    struct Case {
        std::string fragment, link;
        Route route;
    };
    // Only the host part decides, whatever its case, subdomain or port. The fragment in a path, a
    // query or the user name before the @ does not keep a link inside.
    const Case cases[] = {
        {"adnet.test", "https://cdn.ADNET.test:8443/a", Inside},
        {"adnet.test", "https://shop.test/adnet.test?from=adnet.test", Outside},
        {"adnet.test", "https://adnet.test:x@shop.test/", Outside},
        {"", "https://shop.test/", Outside},
        {"", "market://details?id=a", Outside},
        {"adnet.test", "file://adnet.test/etc/passwd", Nowhere},
        {"", "javascript:alert(1)", Nowhere},
    };
    for (const bool isWall : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.link);
            host.settings().set("adHostFragment", c.fragment);
            host.system.openedUrls.clear();
            ads().closeAllAdsAndJisha();
            isWall ? openWall() : openPromotion();
            page()->follow(c.link);
            EXPECT_EQ(page()->location() == c.link, c.route == Inside);
            // Expects one opened URL for Outside and none for the other routes, so a link that
            // stays inside must not open in the system as well.
            EXPECT_EQ(host.system.openedUrls, std::vector(c.route == Outside ? 1 : 0, c.link));
        }
    }
}

TEST_F(PromotionTest, OnAnAdNetworkPageLinksStayInsideButNeverReachFiles) {
    host.settings().set("adHostFragment", "adnet.test");
    serve("adnet.test", GOOD_PAGE);
    openWall();
    page()->follow("https://adnet.test/");
    host.wait(2);
    page()->follow("file:///etc/passwd");
    EXPECT_EQ(page()->location(), "https://adnet.test/");
    // The same link leaves the app from the wall's own page; here it stays because the current
    // page belongs to the ad network.
    page()->follow("https://shop.test/");
    EXPECT_EQ(page()->location(), "https://shop.test/");
    EXPECT_THAT(host.system.openedUrls, IsEmpty());
}

}  // namespace
}  // namespace game
