#include <cmath>

#include "AdFixture.h"
#include "game/max/MaxEvent.h"
#include "game/system/Analytics/MyTenjin.h"
#include "platform/standin/StandInPlugins.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

TEST(MaxEventTest, ReadsTheDetail) {
    const auto event = MaxEvent::fromStatus(
        "didLoad",
        ",AdUnitID:a,,AdUnitID: b , DspName:d,CreativeId:c,ErrorMessage:No fill: 204,Revenue:0.25,");
    // The later of two equal keys wins. The space after the colon belongs to the value, while the
    // one before the comma is dropped.
    EXPECT_EQ(event.adUnitID, " b");
    EXPECT_EQ(event.dspName, "d");
    EXPECT_EQ(event.creativeId, "c");
    // Only the first colon separates key from value, so a message may hold more of them.
    EXPECT_EQ(event.errorMessage, "No fill: 204");
    EXPECT_EQ(event.placement, "");
    EXPECT_EQ(event.revenue(), 0.25);
    EXPECT_EQ(MaxEvent::fromStatus("", "").revenue(), 0);
    // A number with anything after it is not read in part: "1x" gives NaN, not 1.
    EXPECT_TRUE(std::isnan(MaxEvent::fromStatus("", "Revenue:1x").revenue()));
}

class MediationTest : public AdFixture {
protected:
    MediationTest() : AdFixture(platform::DeviceProfile::Android) { serve(UNITS_PATH, ALL_UNITS); }

    void startSdk() {
        relaunch();
        ads().setup("id", true);
        host.wait(5);
    }
    int count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }
    void failLoad() { max.status.notify("didFailToLoad", "AdUnitID:rv"); }

    // Has to be declared before `listener`, which is initialised from it.
    platform::StandInPlugin& max = plugin("jp.quillmarsh.Max");
    /// Fills `calls`, without the prefix and the queries.
    rt::Subscription listener = max.called.subscribe([this](const std::string& name, const auto&) {
        // "jp.quillmarsh.Max.LoadRewardedAd" becomes "LoadRewardedAd". In a name without a dot,
        // npos + 1 wraps to 0 and the whole name is kept.
        const std::string call = name.substr(name.rfind('.') + 1);
        if (!call.starts_with("Is")) calls.push_back(call);
    });
};

TEST_F(MediationTest, StartsOnceItHasUnitsIdAndConsentAndLoadsOnlyTheRewardedVideo) {
    relaunch();
    ads().setup(std::nullopt, true);
    ads().setup("id", false);
    EXPECT_THAT(calls, IsEmpty());
    ads().setup("id", true);
    // Repeating the set-up must not start the SDK twice; InitializeSdk is expected once below.
    ads().setup("id", true);
    host.wait(5);
    ads().showFooter();
    ads().showRectan();
    EXPECT_FALSE(ads().showInterAdMC());
    host.player().deactivated.notify();
    // The interstitial is initialised but never loaded. The requests for footer, rectangle and
    // interstitial, together with the deactivation, add nothing except the two Hide calls.
    EXPECT_THAT(calls, ElementsAre("SetConsentFlowSettings", "InitializeSdk", "InitInterstitialAd",
                                   "InitRewardedAd", "LoadRewardedAd", "HideBanner", "HideMRec"));
}

TEST_F(MediationTest, OnlyAnUnreadableReplyIsAskedForAgain) {
    for (const auto& [reply, requests] :
         {std::pair{"", 1}, {"&chd=0", 1}, {"max_re_ios=a&max_in_and=", 1}, {"max_re_and=a&<html>", 2}}) {
        SCOPED_TRACE(reply);
        serve(UNITS_PATH, reply);
        startSdk();
        EXPECT_THAT(calls, IsEmpty());
        serve(UNITS_PATH, ALL_UNITS);
        host.wait(5100);
        EXPECT_THAT(requested(UNITS_PATH), SizeIs(requests));
        // One request means that the first reply was accepted and nothing started; a second one
        // fetches the good units and starts the SDK once. The unreadable reply comes last, as
        // nothing in this loop clears `calls`.
        EXPECT_EQ(count("InitializeSdk"), requests - 1);
    }
}

TEST_F(MediationTest, ConsentThatArrivesAfterTheExitStartsNothing) {
    relaunch();
    // Drops the lines of the launch, so that only what follows the exit is counted.
    host.system.logLines.clear();
    main().mainShori->exit();
    main().mainShori->initAfterOptIn();
    EXPECT_EQ(host.system.countLogged("initSDK()"), 0);
}

TEST_F(MediationTest, AFailedStartCanBeTriedAgain) {
    max.on("jp.quillmarsh.Max.SetConsentFlowSettings", [](auto&) { throw std::runtime_error("broken"); });
    startSdk();
    EXPECT_EQ(host.system.countLogged("SDK 初期化失敗: broken"), 1);
    // Replaces the throwing handler; the second set-up then has to succeed without a relaunch.
    max.accept({"jp.quillmarsh.Max.SetConsentFlowSettings"});
    ads().setup("id", true);
    host.wait(5);
    EXPECT_TRUE(ads().isReadyRewardedAd());
}

TEST_F(MediationTest, FailedLoadsBackOffAndHoldStillWhileSuspended) {
    max.accept({"jp.quillmarsh.Max.LoadRewardedAd"});
    startSdk();
    const auto secondsToRetry = [this] {
        calls.clear();
        failLoad();
        int seconds = 0;
        // Stops at 60 so that a retry that never comes fails the comparison instead of looping
        // forever.
        for (; count("LoadRewardedAd") == 0 && seconds < 60; ++seconds) host.wait(1000);
        return seconds;
    };
    // The delay doubles with each failure and stays at 16 seconds. A successful load brings it
    // back to 2.
    for (const int seconds : {2, 4, 8, 16, 16}) EXPECT_EQ(secondsToRetry(), seconds);
    max.status.notify("didLoad", "AdUnitID:rv");
    EXPECT_EQ(secondsToRetry(), 2);

    for (const bool failsFirst : {true, false}) {
        calls.clear();
        if (failsFirst) failLoad();
        host.player().deactivated.notify();
        if (!failsFirst) failLoad();
        // Far longer than the longest delay of 16 seconds, so a retry still running during the
        // suspension would show. The load must then come on activation itself, and only once,
        // whether the failure came before or after the suspension.
        host.wait(60'000);
        EXPECT_EQ(count("LoadRewardedAd"), 0);
        host.player().activated.notify();
        EXPECT_EQ(count("LoadRewardedAd"), 1);
    }
}

TEST_F(MediationTest, ReportsRevenueThatIsAFiniteNumber) {
    int impressions = 0;
    const auto analytics = plugin("analytics").called.subscribe([&](const std::string& name, const auto&) {
        // Counts by name alone, so any other event logged after this point would break the
        // expected 2.
        impressions += name == "logEvent";
    });
    startSdk();
    main().mainShori->initAfterOptIn();
    for (const std::string revenue : {"0.25", "much", "inf", "0.5"})
        max.status.notify("didPayRevenue", "AdUnitID:rv,AdFormat:REWARDED,Revenue:" + revenue);
    EXPECT_EQ(impressions, 2);
    // "much" and "inf" are left out, which leaves 0.25 + 0.5. These values are exact in binary, so
    // comparing for equality works.
    EXPECT_EQ(main().mainShori->tenjin->getAdRevenue(), 0.75);
}

TEST_F(MediationTest, ARewardedVideoSuspendsTheAppAndCountsOnlyWhenWatched) {
    startSdk();
    std::vector<std::string> results;
    // Button 1 gives up the video and button 0 watches it to the end, so two videos add only one
    // view.
    for (const int button : {1, 0}) {
        host.prompter.choose = [button](auto&) { return button; };
        ads().playRewardedAd("StageHint", [&](const std::string& result) { results.push_back(result); });
        EXPECT_EQ(main().chudanFlg, 1);
        host.wait(1000);
        EXPECT_EQ(main().chudanFlg, 0);
    }
    EXPECT_THAT(results, ElementsAre("canceled", "finished"));
    EXPECT_EQ(ads().getRewardedAdViewsCount(), 1);
}

}  // namespace
}  // namespace game
