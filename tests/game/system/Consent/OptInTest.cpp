#include "game/system/Consent/MyIDFA.h"
#include "game/system/Consent/MyOptIn.h"
#include "game/system/Consent/MyUMP.h"
#include "game/ump/UMP.h"
#include "support/ServicesFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OptInTest : public PhoneFixture {
protected:
    /// Counted since the last look.
    int completions() {
        const int count = host.system.countLogged("initAfterOptIn()");
        // Empties the whole log, so counts of other messages start again from here as well.
        host.system.logLines.clear();
        return count;
    }
    void startPrompts() {
        host.wait(10);
        services().optIn->call();
    }
    // The action is copied into the handler, but what it captures by reference has to outlive the
    // calls that the test still lets happen.
    void onConsentCall(const std::string& call, const std::function<void()>& action) {
        consent.on("jp.quillmarsh.UMP." + call, [action](auto&) { action(); });
    }
    // The shape in which the plugin reports a failure: 4 gives {"message":"no","error_code":4}.
    static std::string errorObject(int number) {
        return R"({"message":"no","error_code":)" + std::to_string(number) + "}";
    }

    platform::StandInPlugin& consent = plugin("jp.quillmarsh.UMP");
    const std::size_t promptCount = isIos() ? 3 : 2;  ///< Android does not ask about tracking.
};

TEST_P(OptInTest, AsksInOrderOnLeavingTheTitleAndNeverAgain) {
    finishSceneChange();
    EXPECT_TRUE(host.prompter.titles.empty());
    // Leaving the title is what starts the questions; until then no prompt may appear.
    goTo(SceneClass::SelectScene);
    ASSERT_EQ(host.prompter.titles.size(), promptCount);
    EXPECT_THAT(host.prompter.titles.front(), HasSubstr("通知"));
    EXPECT_THAT(host.prompter.titles.back(), HasSubstr("同意"));
    EXPECT_EQ(completions(), 1);
    EXPECT_TRUE(services().idfa->hasValidIDFA());
    EXPECT_TRUE(services().ump->isConsentObtained());

    restart();
    // The answers are saved, so the chain runs through without a prompt and still reports its
    // completion.
    startPrompts();
    host.wait(100);
    EXPECT_EQ(host.prompter.titles.size(), promptCount);
    EXPECT_EQ(completions(), 2);
    EXPECT_EQ(host.system.countLogged("<ERROR>"), 0);
}

TEST_P(OptInTest, RefusalsCompleteTheChainTooAndNoFormFollowsRefusedTracking) {
    // Picks the second choice of each prompt, the refusal.
    host.prompter.choose = [](const auto&) { return 1; };
    startPrompts();
    host.wait(100);
    // Two on either phone, for different reasons: iOS asks about notifications and tracking and
    // then skips the form, while Android asks about notifications and shows the form.
    EXPECT_EQ(host.prompter.titles.size(), 2u);
    EXPECT_EQ(completions(), 1);
    EXPECT_EQ(services().idfa->hasValidIDFA(), !isIos());
    EXPECT_FALSE(services().ump->canRequestAds());
    EXPECT_FALSE(services().ump->isConsentObtained());
}

TEST_P(OptInTest, AStepThatComesDueInASuspensionWaitsForTheResume) {
    startPrompts();
    // Suspends right after the first prompt, so the next step falls due while the game is away. It
    // must neither show up then nor get lost.
    host.player().deactivated.notify();
    host.wait(100);
    EXPECT_EQ(host.prompter.titles.size(), 1u);
    host.player().activated.notify();
    host.wait(100);
    EXPECT_EQ(host.prompter.titles.size(), promptCount);
    EXPECT_TRUE(services().optIn->optInCompleted());
}

TEST_P(OptInTest, TheUpdateBacksOffWhileOfflineAndItsLateAnswerCompletesAgain) {
    std::vector<std::int64_t> waits;
    std::int64_t failedAtMs = 0;
    onConsentCall("RequestConsentInfoUpdate", [&] {
        if (failedAtMs) waits.push_back(host.clock.elapsedMs() - failedAtMs);
        // The failure is taken to arrive a millisecond after the call, so the waits come out as
        // the bare delays. Zero stands for no failure yet.
        failedAtMs = host.clock.elapsedMs() + 1;
        const int offline = isIos() ? 3 : 2;
        // Eight calls give seven waits. The first seven fail as offline; the eighth finds seven
        // waits noted and fails with 4, which is not retried.
        consent.send("consent_info_update_failure", errorObject(waits.size() < 7 ? offline : 4));
    });
    restart();
    startPrompts();
    host.wait(100);
    // The chain does not wait for the connection: it has completed within 100 ms, while the
    // retries go on behind it.
    EXPECT_TRUE(services().optIn->optInCompleted());
    completions();
    host.wait(600'000);
    // Doubles from one second and stays at 32. Together that is 95 seconds, well within the ten
    // minutes waited.
    EXPECT_THAT(waits, ElementsAre(1000, 2000, 4000, 8000, 16000, 32000, 32000));
    EXPECT_EQ(completions(), 1);
}

TEST_P(OptInTest, AFormThatFailsInAnyWayStillAnswersOnce) {
    int answers = 0;
    const auto showForm = [&] {
        services().ump->showConsentForm([&] { ++answers; });
        host.wait(100);
    };
    // A dismissal that carries an error. The same cause, a timeout, is numbered 8 on iOS and 4 on
    // Android.
    onConsentCall("Show", [&] { consent.send("consent_form_dismissed", errorObject(isIos() ? 8 : 4)); });
    showForm();
    EXPECT_EQ(host.system.countLogged("ErrorCode: timeout, Message: no"), 1);

    consent.constant("jp.quillmarsh.UMP.IsConsentFormAvailable", false);
    consent.constant("jp.quillmarsh.UMP.GetFormStatus", 2.0);
    showForm();
    EXPECT_EQ(host.system.countLogged("同意フォーム利用不可"), 1);

    onConsentCall("LoadConsentForm", [&] {
        // Unreadable data and an unknown event come before the real failure, and a success after
        // it. Only the real failure may be logged, and the caller gets a single answer out of all
        // four.
        consent.send("consent_form_load_failure", "[not an object");
        consent.send("consent_form_load_oddly");
        consent.send("consent_form_load_failure", errorObject(2));
        consent.send("consent_form_load_success");
    });
    showForm();
    EXPECT_EQ(host.system.countLogged(isIos() ? "ErrorCode: unavailable" : "ErrorCode: internet_error"), 1);
    EXPECT_EQ(answers, 3);
}

TEST_P(OptInTest, TestDevicesStartAfreshInTheEEA) {
    overhear("jp.quillmarsh.UMP");
    services().ump->requestConsentInfoUpdate({});
    // Once test devices are named, the stored consent is reset before the update, and the request
    // carries the debug settings.
    MyUMP::setTestDeviceIds({"ABC"});
    services().ump->requestConsentInfoUpdate({});
    const std::string update = "jp.quillmarsh.UMP.RequestConsentInfoUpdate ";
    EXPECT_THAT(calls,
                ElementsAre(update + R"({"tagForUnderAgeOfConsent":false})", "jp.quillmarsh.UMP.Reset",
                            update + R"({"consentDebugSettings":{"debugGeography":1,)"
                                     R"("testDeviceHashedIds":["ABC"]},"tagForUnderAgeOfConsent":false})"));
}

INSTANTIATE_TEST_SUITE_P(, OptInTest, BOTH_PHONES, phoneName);

// Stands for a phone on which no plugin can be opened.
struct NoPlugins : rt::Plugins {
    std::shared_ptr<rt::Plugin> open(const std::string&) override { return nullptr; }
};

// NoPlugins comes first among the bases because bases are built in that order: it must exist
// before the fixture receives it as its source of plugins.
class PhoneWithoutPluginsTest : private NoPlugins, public ServicesFixture {
protected:
    PhoneWithoutPluginsTest() : ServicesFixture({.device = DeviceProfile::Ios, .plugins = this}) {}
};

TEST_F(PhoneWithoutPluginsTest, StillGetsPastTheTitle) {
    finishSceneChange();
    EXPECT_FALSE(services().optIn->optInCompleted());
    goTo(SceneClass::SelectScene);
    EXPECT_TRUE(services().optIn->optInCompleted());
    EXPECT_FALSE(services().idfa->hasIDFA());

    bool answered = false;
    services().ump->showConsentForm([&] { answered = true; });
    // Checked without letting time pass: with no plugin the answer comes inside the call itself.
    EXPECT_TRUE(answered);
    EXPECT_EQ(host.system.countLogged("Message: Context is null., OriginalCode: -1"), 1);
}

}  // namespace
}  // namespace game
