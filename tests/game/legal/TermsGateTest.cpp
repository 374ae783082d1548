/*
 * Drives the terms question through real clicks and checks the answer, the stored record and the
 * web pages opened from it. check() asks the gate and collects each answer, and press() works on
 * whatever clip lies on top, so the same helper serves the question and the page window above it.
 * The record is a JSON file in the host's storage that outlives restart(), which is how a later
 * start can answer without asking.
 */
#include "game/legal/TermsGate.h"

#include "game/legal/pop/LegalPop.h"
#include "platform/web/WindowlessWebViews.h"
#include "runtime/display/TextField.h"
#include "runtime/host/Files.h"
#include "support/ServicesFixture.h"

namespace game {
namespace {

class TermsGateTest : public ServicesFixture {
protected:
    // The scene change has to be over first, so that the clip on top is the popup a test opens.
    TermsGateTest() { finishSceneChange(); }

    void check() {
        main().termsGate->checkTermsAgreement([this](bool agreed) {
            answers.push_back(agreed);
            // The file is read inside the callback to prove that an agreement is already stored
            // when the caller hears of it.
            fileAtAnswer = host.files().read(file);
        });
    }
    // The last child is drawn on top. The cast to a reference throws if that child is not a Clip.
    rt::Clip& top() { return dynamic_cast<rt::Clip&>(*host.player().root().children().back()); }
    void press(const std::string& button) {
        host.click(top().child("pop." + button)->localToGlobal({}));
        tick();
    }
    std::string pageTitle() { return host.webViews().shown() ? host.webViews().shown()->title() : "none"; }

    const std::string file = host.files().storagePath(legal::ConsentStatus::FILE_PATH);
    std::vector<bool> answers;
    std::optional<std::string> fileAtAnswer;
};

TEST_F(TermsGateTest, TheFirstButtonWinsAndOnlyAnAgreementIsKept) {
    check();
    press("cancelBtn");
    // This press arrives while the refused question is still on the stage. It must add no second
    // answer and write no file.
    press("agreeBtn");
    tick(5);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_FALSE(fileAtAnswer);

    check();
    press("agreeBtn");
    press("cancelBtn");
    tick(5);
    EXPECT_EQ(answers, (std::vector{false, true}));
    // agreedAt differs from run to run, so the pattern asks for thirteen digits and fixes
    // everything else.
    EXPECT_THAT(fileAtAnswer.value_or(""),
                testing::MatchesRegex(R"(\{"latestTermsVer":"202601.1","terms":\{"agreedAt":[0-9]{13},)"
                                      R"("agreedVer":"202601.1"\}\})"));
    restart();
    // No button is pressed after the restart: the third answer comes straight from the stored
    // record.
    check();
    EXPECT_EQ(answers, (std::vector{false, true, true}));
}

TEST_F(TermsGateTest, ReadsTheRecord) {
    // The agreed version must not be older than latestTermsVer in the same record, or than the
    // built-in version if the record names none. So 202401.1 passes against its own 202401.1,
    // while 202601.1 fails against 202701.1. An absurd agreedAt does no harm, and broken or
    // extremely nested text counts as no agreement.
    const std::pair<std::string, bool> cases[] = {
        {R"({"terms":{"agreedVer":"202601.2"}})", true},
        {R"({"terms":{"agreedVer":"202601"}})", false},
        {R"({"latestTermsVer":"202401.1","terms":{"agreedVer":"202401.1"}})", true},
        {R"({"latestTermsVer":"202701.1","terms":{"agreedVer":"202601.1"}})", false},
        {R"({"terms":null})", false},
        {R"({"terms":{"agreedVer":"202601.1","agreedAt":1e300}})", true},
        {R"({"terms":{"agreedVer":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}}", false},
        {"{broken", false},
        {"", false},
    };
    for (const auto& [text, agreed] : cases) {
        ASSERT_TRUE(host.files().write(file, text));
        EXPECT_EQ(TermsGate().isAgreedTerms(), agreed) << text;
    }
    // The main file still holds the last case, which gives no agreement, so a true answer can come
    // just from the .bak copy beside it.
    ASSERT_TRUE(host.files().write(file + ".bak", cases[0].first));
    EXPECT_TRUE(TermsGate().isAgreedTerms());
}

TEST_F(TermsGateTest, ThePagesOpenOverTheQuestionAndCanBeReloaded) {
    check();
    host.click({5, 5});
    press("termsBtn");
    EXPECT_EQ(pageTitle(), "利用規約");
    // Pressing the tab that is already open must not load its page again, hence the single query.
    press("tab.termsBtn");
    EXPECT_EQ(takeQueries("terms.html").size(), 1u);

    replies["commerce.html"] = rt::HttpResponse{503};
    press("tab.commerceBtn");
    EXPECT_EQ(pageTitle(), "none");
    EXPECT_EQ(top().child<rt::TextField>("pop.reloadBtn.errorCodeText")->text(), "HTTP 503 (503)");
    // With the prepared 503 gone, the reload gets a normal reply and must clear the error state
    // and the loading sign.
    replies.clear();
    press("reloadBtn");
    EXPECT_EQ(pageTitle(), "特定商取引法に基づく表記");
    EXPECT_FALSE(top().child("pop.loading")->visible());
    EXPECT_THROW(dynamic_cast<legal::LegalPop&>(top()).setActiveTab("privacy"), std::logic_error);

    press("closeBtn");
    EXPECT_EQ(pageTitle(), "none");
    // Closing the pages uncovers the question again, still open and still unanswered.
    tick(5);
    EXPECT_EQ(top().name(), "TermsConsentPop");
    EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace game
