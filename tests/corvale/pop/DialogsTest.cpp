/*
 * Takes the dialogs through showing, tapping, fading and closing, and records callbacks as strings
 * to prove their order and number. The network error and video dialogs run on host ticks, while
 * the connecting and error dialogs are stepped by hand through playLoop(). Timing is checked on
 * both sides of a step: nothing yet after n steps, done after n + 1. Several cases also check that
 * taps stay off the root while a dialog is up.
 */
#include <gmock/gmock.h>

#include "corvale/CorvaleFixture.h"
#include "corvale/pop/ConnectingPop.h"
#include "corvale/pop/DefaultNetworkErrorPop.h"
#include "corvale/pop/DefaultVideoLoading.h"
#include "corvale/pop/ErrorPop.h"
#include "runtime/PointerRouter.h"

namespace corvale {
namespace {

using testing::ElementsAre;

class Dialogs : public CorvaleFixture {
protected:
    // Advances just the dialog's fade, without a host tick, so a test can count its steps exactly.
    static void step(FadingPop& dialog, int ticks) {
        for (int i = 0; i < ticks; ++i) dialog.playLoop();
    }

    std::function<void()> note(const char* event) {
        return [this, event] { events.emplace_back(event); };
    }
    ErrorPop::ClosedCallback noteAnswer() {
        return [this](const ErrorPop::Button& button, const std::any& data) {
            // The cast throws unless the data is an int, so a show() using this callback has to
            // pass one.
            events.push_back(Str::format("{0} {1}", button.value_or("none"), std::any_cast<int>(data)));
        };
    }

    /// Whether a tall screen takes no taps past the dialog, even in its corners.
    bool shieldsScreen() {
        // The root itself is the target where nothing covers it. The two points lie near opposite
        // corners, one with a negative y.
        const auto& pointer = host.player().pointer();
        return &pointer.targetAt({1, -149}) != &root() && &pointer.targetAt({639, 1269}) != &root();
    }

    std::vector<std::string> events;
};

TEST_F(Dialogs, NetworkErrorOpensRetriesAndCloses) {
    const auto dialog = root().addNew<DefaultNetworkErrorPop>();
    const auto retryButton = dialog->child("mc_contents.mc_retryBtn");
    // std::function values cannot be compared, so the wrapped object is kept to name it again on
    // removal.
    const auto dropped = DefaultNetworkErrorPop::makeFunction(note("dropped"));
    dialog->addOnOpenFunction(dropped);
    dialog->addOnOpenFunction(DefaultNetworkErrorPop::makeFunction(note("open")));
    dialog->addOnOpenFunction(dropped);
    // One removal is enough although the function was added twice: "dropped" never appears.
    dialog->removeOnOpenFunction(dropped);
    dialog->addOnRetryFunction(DefaultNetworkErrorPop::makeFunction(note("retry")));
    dialog->addOnCloseFunction(DefaultNetworkErrorPop::makeFunction(note("close")));

    dialog->open(320, 480);
    // A second open() while opening is ignored, leaving a single "open" event.
    dialog->open();
    EXPECT_TRUE(shieldsScreen());
    host.tick(20);
    // After 20 ticks the dialog is still opening, and both close() and a tap have no effect. From
    // the 21st on it answers.
    dialog->close();
    tap(*retryButton);
    EXPECT_THAT(events, ElementsAre("open"));

    host.tick();
    tap(*retryButton);
    EXPECT_TRUE(dialog->isRetrying() && dialog->child("mc_contents.mc_retrySpinner")->isShown());
    EXPECT_FALSE(retryButton->isShown());
    // Brings the retry button back, so a second tap counts as a new retry.
    dialog->showRetryFailed();
    tap(*retryButton);
    dialog->close();
    host.tick();
    EXPECT_TRUE(dialog->isOpen());
    host.tick();
    EXPECT_FALSE(dialog->isOpen() || dialog->isRetrying() || dialog->parent());
    EXPECT_THAT(events, ElementsAre("open", "retry", "retry", "close"));

    // Closing took the dialog off its parent, so it has to be added again before it can reopen.
    root().addChild(dialog);
    dialog->open(320, 480);
    host.tick(21);
    tap(*dialog->child("mc_contents.mc_closeBtn"));
    host.tick(2);
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(Dialogs, ConnectingBlocksAShortRequestWithoutShowing) {
    const auto overlay = root().addNew<ConnectingPop>(3, 3);
    overlay->setCloseCallback(note("closed"));
    overlay->show();
    EXPECT_TRUE(shieldsScreen());
    // Waits 3 steps before fading. Closed after the first, it never becomes visible, yet it
    // shields the screen until the callback arrives on the fourth step after close().
    step(*overlay, 1);
    overlay->close();
    step(*overlay, 3);
    EXPECT_EQ(overlay->child("pop")->alpha(), 0);
    EXPECT_TRUE(events.empty());
    step(*overlay, 1);
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_FALSE(shieldsScreen());
}

TEST_F(Dialogs, ConnectingFadesInAfterItsWaitAndStaysWhenShownAgain) {
    const auto overlay = root().addNew<ConnectingPop>(3, 3);
    const auto pop = overlay->child("pop");
    overlay->setCloseCallback(note("closed"));
    overlay->setBgColor(0xFFFFFF, 0.25);
    overlay->show();
    step(*overlay, 2);
    // Showing it again must not restart the wait. The fourth step overall is then the first of
    // three in the fade: 1 - (2/3)² = 5/9.
    overlay->show();
    step(*overlay, 2);
    EXPECT_DOUBLE_EQ(pop->alpha(), 5 / 9.);
    step(*overlay, 2);
    EXPECT_EQ(pop->alpha(), 1);

    overlay->close();
    step(*overlay, 2);
    // Cancels the running close: the callback stays silent and the overlay returns to full
    // strength, with the background at its own 0.25.
    overlay->show();
    step(*overlay, 6);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(pop->isShown() && shieldsScreen());
    EXPECT_EQ(overlay->child("bg")->alpha(), 0.25);
}

TEST_F(Dialogs, ErrorPopHasAFrameAndButtonsForEveryMode) {
    // Any language without frames of its own, here "fr", falls back to the English ones, whose
    // labels carry the prefix "en_".
    for (const std::string lang : {"ja", "fr"}) {
        const auto dialog = rt::make<ErrorPop>(3, lang);
        for (const std::string mode : {"retry_or_title", "go_title", "reboot", "unexpected_error"}) {
            dialog->show(mode, {});
            EXPECT_EQ(dialog->child("pop")->currentLabel(), lang == "ja" ? mode : "en_" + mode);
            EXPECT_EQ(dialog->child("pop.titleBtn")->currentLabel(), lang == "ja" ? "ja" : "en");
            // Retry mode shows the retry button; the other modes show the single centred title
            // button in its place.
            EXPECT_EQ(dialog->child("pop.retryBtn")->isShown(), mode == "retry_or_title");
            EXPECT_EQ(dialog->child("pop.centerTitleBtn")->isShown(), mode != "retry_or_title");
        }
        EXPECT_THROW(dialog->show("teapot", {}), std::invalid_argument);
    }
}

TEST_F(Dialogs, ErrorPopAnswersOncePerShow) {
    const auto dialog = root().addNew<ErrorPop>();
    dialog->show(ErrorPop::ERR_GO_TITLE, noteAnswer(), 1);
    EXPECT_TRUE(shieldsScreen());
    tap(*dialog->child("pop.centerTitleBtn"));
    // The answer waits for the fade: none after three steps, one on the fourth.
    step(*dialog, 3);
    EXPECT_TRUE(events.empty());
    step(*dialog, 1);

    dialog->show(ErrorPop::ERR_RETRY_OR_TITLE, noteAnswer(), 2);
    tap(*dialog->child("pop.titleBtn"));
    // Two taps before any step still yield one answer, here the retry tapped second.
    tap(*dialog->child("pop.retryBtn"));
    EXPECT_FALSE(dialog->visible());
    step(*dialog, 10);
    EXPECT_THAT(events, ElementsAre("btn:title 1", "btn:retry 2"));
}

TEST_F(Dialogs, ErrorPopCanBeShownAgainByItsOwnCallback) {
    const auto dialog = root().addNew<ErrorPop>();
    dialog->show(ErrorPop::ERR_REBOOT,
                 [&](auto&&...) { dialog->show(ErrorPop::ERR_GO_TITLE, noteAnswer(), 3); });
    for (int round = 0; round < 2; ++round) {
        dialog->close();
        step(*dialog, 10);
    }
    EXPECT_THAT(events, ElementsAre("none 3"));
}

TEST_F(Dialogs, VideoLoadingOnlyNotesACancel) {
    const auto overlay = root().addNew<DefaultVideoLoading>("en");
    root().addNew<rt::Container>();
    overlay->show();
    // show() lifts the overlay above the container added after it.
    EXPECT_EQ(root().childIndex(*overlay), 1);
    EXPECT_EQ(overlay->child("popBase")->currentLabel(), "en");
    host.tick(3);
    tap(*overlay->child("cancelButton"));
    // Cancelling sets a flag and nothing more: the overlay stays up until close(), and the next
    // show() clears the flag.
    EXPECT_TRUE(overlay->isCancel() && shieldsScreen());
    EXPECT_EQ(overlay->currentFrame(), 4);

    overlay->close();
    EXPECT_EQ(overlay->currentFrame(), 1);
    overlay->show();
    EXPECT_FALSE(overlay->isCancel());
}

}  // namespace
}  // namespace corvale
