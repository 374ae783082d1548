/*
 * Runs the measuring services on a simulated iPhone and checks what reaches the event server, the
 * Tenjin plugin and the analytics plugin. Replies are set by endpoint before a restart, and saved
 * data outlives that restart, so a test can play several runs of one install. Events are judged by
 * the recorded queries, plugin calls by the shared list that fills once a plugin is overheard. The
 * last two tests need no phone: one checks the conversion table directly, the other the desktop
 * behaviour.
 */
#include <cmath>

#include "game/lib/Pro.h"
#include "game/system/Analytics/MyAnalytics.h"
#include "game/system/Analytics/MyFirebase.h"
#include "game/system/Analytics/MyTenjin.h"
#include "game/system/Analytics/MyTenjinConversionMap.h"
#include "game/system/SysUtil.h"
#include "support/ServicesFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

// Fixed to the iOS profile; the desktop test at the end uses the plain fixture instead.
class MeasurementTest : public ServicesFixture {
protected:
    MeasurementTest() : ServicesFixture({.device = DeviceProfile::Ios}) {}

    // Gives the queue 20 ticks to send, then takes the recorded queries, so that the next call
    // sees only later ones.
    Texts eventsSent() {
        tick(20);
        Texts names = takeQueries("send_event");
        // Keeps what follows the last equals sign. Without one, npos + 1 wraps to 0 and the text
        // stays whole.
        for (std::string& name : names) name.erase(0, name.rfind('=') + 1);
        return names;
    }
    /// A new run, up to the server's answer on attribution.
    void startWithLevel(const std::string& reply) {
        // Has to be set before the restart, because the new run asks for its level soon after it
        // starts.
        replies["tenjin"] = rt::HttpResponse{200, reply};
        restart();
        // Drops what starting up called, so that a test counts from the moment before the reply
        // arrives.
        calls.clear();
        host.wait(10);
    }
};

TEST_F(MeasurementTest, ProgressIsReportedInOrderAndFirstTimesOnlyOncePerInstall) {
    const auto play = [this] {
        SysUtil::sendStageStartEvent(12, false);
        main().pro->setHintKaihoFlg(3, 1);
        main().pro->setStickerHintKaiho(7);
        SysUtil::sendEventUnique("StickerHint", 7);
        // Only the first name arrives, with its underscore turned into a hyphen; the other three
        // appear in neither list below.
        for (const char* name : {"Stage_Clear", "a&b", "a b", ""}) SysUtil::sendEvent(name);
    };
    play();
    EXPECT_THAT(eventsSent(), ElementsAre("Stage-First-012-Begin", "Stage-Total-012-Begin", "hint-003-001",
                                          "StickerHint-007", "Stage-Clear"));
    // The second run repeats the same actions, but the first-time stage event, the hint and the
    // sticker hint are already recorded as sent.
    restart();
    play();
    EXPECT_THAT(eventsSent(), ElementsAre("Stage-Total-012-Begin", "Stage-Clear"));
}

TEST_F(MeasurementTest, UnsentEventsWaitBehindAFailingOneAndSurviveTheRun) {
    replies["send_event"] = rt::HttpResponse{500};
    SysUtil::sendEventUnique("StickerComplete");
    SysUtil::sendStageClearEvent(3, false);
    SysUtil::sendEvent("StickerGet", 5);
    // 31 seconds at 24 ticks each, long enough for one retry: the failing event is tried twice
    // while the ones behind it are not tried at all.
    tick(31 * 24);
    EXPECT_THAT(eventsSent(), ElementsAre("StickerComplete", "StickerComplete"));
    host.player().deactivated.notify();
    // The stage clear takes two entries, F003C for the first time and T003C for the total, which
    // the next run sends under their long names.
    EXPECT_EQ(saved("System.SendWaitingEvents"), "*StickerComplete,#F003C,#T003C,StickerGet-005");

    replies.clear();
    restart();
    EXPECT_THAT(eventsSent(), ElementsAre("StickerComplete", "Stage-First-003-Clear", "Stage-Total-003-Clear",
                                          "StickerGet-005"));
}

TEST_F(MeasurementTest, TheServersLevelDecidesWhatAttributionDoes) {
    overhear("jp.quillmarsh.Tenjin");
    // The order matters, since what one case hands over stays recorded for the next: "+3" comes
    // before "2" and makes the fourth call. A trailing line break makes "2" unreadable as a level,
    // while signs are accepted.
    const std::pair<std::string, std::size_t> cases[] = {{"0", 0}, {"2\n", 0}, {"x", 0},  {"", 0},
                                                         {"1", 3}, {"-1", 3},  {"+3", 4}, {"2", 3}};
    for (const auto& [reply, callCount] : cases) {
        startWithLevel(reply);
        services().tenjin->setOptInOut(true);
        // Handed over at level 3, and so not again at level 2.
        SysUtil::sendTrackingEvent("tutorial_complete");
        EXPECT_EQ(calls.size(), callCount) << reply;
    }
}

TEST_F(MeasurementTest, RevenueMovesTheConversionValues) {
    host.settings().set("tenjinApiKey", "KEY");
    overhear("jp.quillmarsh.Tenjin");
    startWithLevel("1");
    MyTenjin& tenjin = *services().tenjin;
    tenjin.setOptInOut(false);
    tenjin.setOptInOut(true);
    // Not-a-number and infinity must leave the total alone, since a sum could never recover from
    // either.
    for (const double dollars : {0.05, 0.001, std::nan(""), HUGE_VAL}) tenjin.addAdRevenue(dollars, "USD");
    tenjin.addAdRevenue(9, "EUR");
    tenjin.addAdRevenue(300, "JPY");

    const std::string update = "QMRTenjinUpdatePostbackConversionValue ";
    EXPECT_THAT(calls, ElementsAre("QMRTenjinSetup KEY", "QMRTenjinOptOut", "QMRTenjinConnect",
                                   update + "1 low false", update + "3 low false", update + "63 high false"));
    // 0.05 + 0.001 from the dollar amounts and 2 from the 300 yen, at 150 yen to the dollar. The
    // euros add nothing.
    EXPECT_DOUBLE_EQ(tenjin.getAdRevenue(), 2.051);
}

TEST_F(MeasurementTest, AFailedSetUpIsTriedAgainWithTheNextReply) {
    plugin("jp.quillmarsh.Tenjin").on("QMRTenjinSetup", [](auto&) { throw std::runtime_error("broken"); });
    replies["tenjin"] = rt::HttpResponse{200, "1"};
    restart();
    services().tenjin->setOptInOut(true);
    host.wait(10);
    // From here the set-up works. The user's choice was made before that and is not repeated, so
    // the connect call below shows that it was kept.
    plugin("jp.quillmarsh.Tenjin").accept({"QMRTenjinSetup"});
    overhear("jp.quillmarsh.Tenjin");
    host.wait(10'000);
    EXPECT_THAT(calls, testing::Contains("QMRTenjinConnect"));
}

TEST_F(MeasurementTest, ImpressionsAreReportedOnlyAfterTheOptIn) {
    overhear("analytics");
    services().firebase->logAdImpression("early", "BANNER", "net", 1);
    // The opt-in chain can complete more than once, so a second call must not initialise the app
    // again. The early impression is dropped, not held back until now.
    services().initAfterOptIn();
    services().initAfterOptIn();
    services().firebase->logAdImpression("unit", "BANNER", "net", 0.5);
    EXPECT_THAT(calls,
                ElementsAre("initialiseApp", "getOptions",
                            R"(logEvent ad_impression {"ad_format":"BANNER","ad_platform":"AppLovin",)"
                            R"("ad_source":"net","ad_unit_name":"unit","currency":"USD","value":0.5})"));
}

TEST(ConversionMap, TakesTheLastThresholdReached) {
    // Covers a negative amount, the bottom of the table and both sides of its top step: 0.94 still
    // gives 62, while 0.95 reaches 63.
    const std::tuple<double, int, std::string> cases[] = {
        {-1, 0, "low"},       {0, 1, "low"},     {0.2, 16, "low"},   {0.3, 26, "medium"},
        {0.51, 46, "medium"}, {0.7, 56, "high"}, {0.94, 62, "high"}, {0.95, 63, "high"}};
    for (const auto& [ltv, fine, coarse] : cases) {
        EXPECT_EQ(MyTenjinConversionMap::ConvertLtvToConversionValue(ltv), fine) << ltv;
        EXPECT_EQ(MyTenjinConversionMap::ConvertLtvToCoarseValue(ltv), coarse) << ltv;
    }
}

using DesktopServicesTest = ServicesFixture;

TEST_F(DesktopServicesTest, RecordsEventsWithoutSendingAndLogsNoError) {
    SysUtil::sendStageStartEvent(1, false);
    SysUtil::openShare("text");
    EXPECT_EQ(main().chudanFlg, 0);
    tick(60 * 24);
    // The first start of stage 1 is recorded as having happened, although the query check below
    // finds that nothing was sent.
    EXPECT_EQ(saved("System.SentUniqueStageEvents"), "F001B");
    EXPECT_TRUE(takeQueries("send_event").empty());
    EXPECT_EQ(host.system.countLogged("<ERROR>"), 0);
    // With nothing to ask, the opt-in completes at once and again with the advertising id.
    EXPECT_EQ(host.system.countLogged("initAfterOptIn()"), 2);
}

}  // namespace
}  // namespace game
