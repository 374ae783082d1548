/*
 * Checks the ad manager on iOS for its review mode, and on the desktop for dummy ads, the idle
 * interstitial and the handling of a lost network. Replies are set first and a relaunch fetches
 * them; after that, ticks or waits move the time on. Some tests use the game's own manager, while
 * others build a second one that reports ads as enabled. The last test leaves the manager out and
 * drives the network watcher directly.
 */
#include "AdFixture.h"
#include "corvale/pop/BaseVideoLoading.h"
#include "game/lib/SoundMaster.h"
#include "game/max/stub/MaxStub.h"
#include "game/system/Ad/Common/NetworkWatcher.h"
#include "game/system/Sound/MySoundManager.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

struct ReviewModeTest : AdFixture {
    ReviewModeTest() : AdFixture(platform::DeviceProfile::Ios) {}
};

TEST_F(ReviewModeTest, IsOnForTheVersionUnderReviewAndForNonsense) {
    const std::string ours = "sinsei_v_no=" + MainShori::vNo;
    // The reply must match exactly: a trailing newline after our own version already turns the
    // mode off. sinsaCheck() answers the opposite question, so it is true when the mode is off.
    for (const auto& [reply, isOn] :
         {std::pair{ours, true}, {ours + "\n", false}, {"sinsei_v_no=0.0.1", false}, {"", true}}) {
        serve(REVIEW_PATH, reply);
        relaunch();
        EXPECT_EQ(ads().sinsaCheck(), !isOn) << reply;
    }
    host.system.deviceInfo = platform::describeDevice(platform::DeviceProfile::Android);
    relaunch();
    EXPECT_THAT(requested(REVIEW_PATH), IsEmpty());
}

// Lifts the no-ad mode, so that a test can compare this manager with the game's own under the same
// settings.
struct WithAds : AdManager {
    bool isNoAdMode() const override { return false; }
};

class DesktopAdsTest : public AdFixture {
protected:
    DesktopAdsTest() : AdFixture(platform::DeviceProfile::Desktop) { finishSceneChange(); }

    // Null when no such ad is shown, but the ad layer itself must exist, as it is dereferenced.
    rt::Ref<rt::Clip> dummyAd(const char* name) {
        const auto layer = host.player().root().childByName(MaxStub::AD_LAYER_NAME);
        return std::dynamic_pointer_cast<rt::Clip>(dynamic_cast<rt::Container&>(*layer).childByName(name));
    }
    void requestReward() {
        ads().playRewardedAd("StageHint", [this](const std::string& result) { results.push_back(result); });
    }

    std::vector<std::string> results;
};

TEST_F(DesktopAdsTest, ARequestWaitsForTheDummyVideoAndEndsAsItsButtonsSay) {
    serve(UNITS_PATH, ALL_UNITS);
    // The constructor has already gone through one start without this reply, so the game has to
    // start again to receive the units.
    relaunch();
    ads().setup("id", true);
    for (const char* button : {"watchedButton", "abortedButton", "failedButton"}) {
        requestReward();
        EXPECT_TRUE(ads().videoLoadingPop->visible());
        // The loading window stays up for about 120 ticks before the dummy video replaces it.
        EXPECT_NEAR(tickUntil([this] { return ads().isPlayingVideoAd(); }), 120, 1);
        EXPECT_FALSE(ads().videoLoadingPop->visible());
        host.click(dummyAd("Max_VIDEO_AD")->child(button)->globalBounds().center());
        host.wait(1000);
        EXPECT_FALSE(dummyAd("Max_VIDEO_AD"));
    }
    EXPECT_THAT(results, ElementsAre("finished", "canceled", "failed"));
}

TEST_F(DesktopAdsTest, WithoutAVideoARequestTimesOutAndTheDebugModesAnswerAtOnce) {
    requestReward();
    host.wait(30'000);
    EXPECT_FALSE(ads().videoLoadingPop->visible());
    ads().enableAdFailureMode();
    requestReward();
    ads().enableVideoAdSkipMode();
    // The failure mode was switched on earlier, yet the skip mode decides the result. Nothing
    // waits after the last two requests, so their answers must come within the call.
    requestReward();
    EXPECT_THAT(results, ElementsAre("timeout", "failed", "finished"));
}

TEST_F(DesktopAdsTest, OnlyAManagerWithAdsShowsTheIdleInterstitialInPlaceOfTheBanner) {
    serve(UNITS_PATH, ALL_UNITS);
    WithAds manager;
    manager.useInterAdMC();
    // Taken at once, while the interstitial's clip is still the first child of main.
    const auto clip = std::dynamic_pointer_cast<rt::Clip>(main().childAt(0));
    manager.setup("id", true);
    host.wait(2);
    manager.showFooter();
    ASSERT_TRUE(dummyAd("Max_320x50"));
    EXPECT_EQ(dummyAd("Max_320x50")->globalBounds(), (rt::Rect{0, 1020, 640, 100}));

    manager.setHouchiOn(true, 1);
    ads().setHouchiOn(true, 1);
    tick(20);
    pointer().move({5, 5});
    // The 24 ticks are counted from the pointer's move; the 20 idle ticks before it do not shorten
    // them.
    EXPECT_EQ(tickUntil([&] { return manager.isShownInterAdMC(); }), 24);
    EXPECT_FALSE(ads().isShownInterAdMC());
    EXPECT_TRUE(main().soundMaster->sm->isMuted());
    EXPECT_FALSE(dummyAd("Max_320x50"));
    // The rectangle ad has to cover the placeholder in the clip exactly.
    EXPECT_EQ(dummyAd("Max_300x250")->globalBounds(), clip->child("adDummy")->globalBounds());

    tap(*clip->child("closeButton"));
    EXPECT_FALSE(main().soundMaster->sm->isMuted());
    EXPECT_TRUE(dummyAd("Max_320x50"));
    EXPECT_FALSE(dummyAd("Max_300x250"));
}

TEST_F(DesktopAdsTest, TheNetworkDialogStaysUntilARetryGetsThroughOrClosesToTheFailedScene) {
    host.settings().set("adProbeURL", "https://probe.test/");
    WithAds manager;
    manager.setNetworkWatcher(true, SceneClass::SelectScene, 1);
    rt::Ref<rt::Clip> dialog;
    // Assigns `dialog` anew on each loss, so the later taps go to the dialog that is open now and
    // not to the one closed before.
    const auto loseNetwork = [&] {
        replies["probe.test"] = rt::HttpResponse{500};
        tickUntil([&] { return !manager.isNetworkReachable(); });
        manager.openNetworkErrorPop(main(), 320, 480);
        dialog = dynamic_cast<rt::Clip&>(*main().children().back()).child("mc_contents");
        tick(24);
    };
    const auto retry = [&] {
        tap(*dialog->child("mc_retryBtn"));
        EXPECT_FALSE(dialog->child("mc_retryBtn")->isShown());
        host.wait(5000);
        tick(3);
    };

    loseNetwork();
    EXPECT_FALSE(manager.isEnableInterAd());
    retry();
    // The probe still answers 500, so the dialog stays and offers its button again.
    EXPECT_TRUE(dialog->child("mc_retryBtn")->isShown());
    serve("probe.test", "");
    retry();
    EXPECT_FALSE(manager.isOpenNetworkErrorPop() || main().sceneController->isChanging());
    EXPECT_TRUE(manager.isEnableInterAd());

    loseNetwork();
    tap(*dialog->child("mc_closeBtn"));
    tick(3);
    EXPECT_TRUE(manager.transitioningFailedScene() && main().sceneController->isChanging());
    // Showing the ads again also ends the failed-scene state.
    manager.unHideAllAds();
    EXPECT_FALSE(manager.transitioningFailedScene()) << "no later loss would open the dialog";
}

TEST_F(DesktopAdsTest, TheWatcherGivesUpAtTheThirdFailureAndResumesACheckThatWasCutShort) {
    constexpr const char* probe = "probe.test";
    host.settings().set("adProbeURL", "https://probe.test/");
    replies[probe] = rt::HttpResponse{500};
    NetworkWatcher watcher(1);
    // Covers the first second and one interval of five, in which two checks fail. The third
    // failure falls within the next five seconds and only then changes the answer.
    host.wait(1000 + 5000 + 100);
    EXPECT_THAT(requested(probe), SizeIs(2));
    EXPECT_TRUE(watcher.isNetworkReachable());
    host.wait(5000);
    EXPECT_FALSE(watcher.isNetworkReachable());

    watcher.executeCommand("Stop");
    serve(probe, "");
    host.wait(60'000);
    // The probe would succeed by now, but a stopped watcher keeps its last answer however long it
    // waits.
    EXPECT_FALSE(watcher.isNetworkReachable());
    watcher.executeCommand("Start");
    host.wait(2);
    EXPECT_TRUE(watcher.isNetworkReachable());
}

}  // namespace
}  // namespace game
