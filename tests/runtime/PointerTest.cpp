/*
 * Checks which clip a point hits and which signals follow, by driving the PointerRouter directly
 * or through host clicks. Each test starts from the same scene, where a panel holding a button
 * lies over a floor, so a missed clip shows up as the name of the one beneath.
 */
#include <gmock/gmock.h>

#include "runtime/PointerRouter.h"
#include "runtime/display/TextField.h"
#include "support/ArtFixture.h"

namespace rt {
namespace {

using ::testing::ElementsAre;

class PointerTest : public ArtFixture {
protected:
    void SetUp() override {
        // back has alpha 0 but can still be hit, and it counts as the panel itself. The ring has
        // ink from radius 45 to 55.
        start(R"(
scene:
  actors:
    $floor: {area: [0, 0, 400, 400]}
    $panel:
      actors:
        back: {rect: [0, 0, 200, 100], fill: "#f00", alpha: 0}
        $button: {rect: [0, 0, 100, 100], fill: "#00f"}
        $far: {area: [300, 300, 50, 50]}
    $ring: {svg: '<circle cx="100" cy="300" r="50" fill="none" stroke="#000" stroke-width="10"/>'}
)");
        scene = place("scene");
        panel = scene->child("panel");
        button = panel->child("button");
    }

    void listen(const Ref<Clip>& clip) {
        const std::pair<PointerSignal*, const char*> signals[] = {{&clip->pressed, "press"},
                                                                  {&clip->released, "release"},
                                                                  {&clip->clicked, "click"},
                                                                  {&clip->rolledOver, "over"},
                                                                  {&clip->rolledOut, "out"}};
        for (const auto& [signal, kind] : signals) {
            const std::string entry = clip->name() + " " + kind;
            // Kept in a member, so that the subscriptions outlast this call.
            subscriptions.push_back(
                signal->subscribe([this, entry](const PointerEvent&) { log.push_back(entry); }));
        }
    }
    static std::string targetAt(double x, double y) { return player().pointer().targetAt({x, y}).name(); }

    Ref<Clip> scene, panel, button;
    std::vector<std::string> log;
    std::vector<Subscription> subscriptions;
};

TEST_F(PointerTest, PressAndReleaseBubbleAndRollingDoesNot) {
    listen(panel);
    listen(button);
    PointerRouter& pointer = player().pointer();
    pointer.press({50, 50});
    pointer.release({60, 50});
    // Rolling over goes from the outside in, pressing from the inside out. The log is emptied here
    // for the second part.
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("panel over", "button over", "button press", "panel press", "button release",
                            "panel release", "button click", "panel click"));

    pointer.press({50, 50});
    pointer.release({150, 50});
    pointer.leave();
    // Released off the button, the press gives no click, not even on the panel that holds both
    // points. The panel is not rolled over again, since the pointer never left it.
    EXPECT_THAT(log, ElementsAre("button press", "panel press", "button out", "panel release", "panel out"));
}

TEST_F(PointerTest, TwoSwitchesChooseTheTarget) {
    // own governs what the panel draws itself, here back, and children the button. With only own
    // off, back lets the point through to the floor.
    const struct {
        bool own, children;
        const char *onButton, *onBack;
    } cases[] = {{true, true, "button", "panel"},
                 {true, false, "panel", "panel"},
                 {false, true, "button", "floor"},
                 {false, false, "floor", "floor"}};
    for (const auto& [own, children, onButton, onBack] : cases) {
        panel->setPointerEnabled(own);
        panel->setPointerChildren(children);
        EXPECT_EQ(targetAt(50, 50), onButton);
        EXPECT_EQ(targetAt(150, 50), onBack);
    }
}

TEST_F(PointerTest, InkAndTransparentBitmapsAreHitButNotHolesOrHiddenObjects) {
    EXPECT_EQ(targetAt(150, 300), "ring");
    EXPECT_EQ(targetAt(100, 300), "floor");
    // A hundred zero pixels, all clear, placed beyond the button's own 100 by 100.
    button->addNew<Bitmap>(std::make_shared<Picture>(10, 10, std::vector<std::uint32_t>(100)))
        ->setPosition(500, 500);
    EXPECT_EQ(targetAt(505, 505), "button");

    const auto far = panel->child("far");
    far->hide();
    button->setScale(0);
    EXPECT_EQ(targetAt(310, 310), "floor");
    EXPECT_EQ(targetAt(50, 50), "panel");
    EXPECT_TRUE(far->hitTestBox({310, 310}));
    // The hidden far still counts, reaching 300 + 50 = 350. The bitmap at 500 does not, as the
    // button that holds it is scaled to nothing.
    EXPECT_EQ(panel->localBounds(), (Rect{0, 0, 350, 350}));
}

TEST_F(PointerTest, PressedFieldTakesTypingUpToItsLimit) {
    const auto field = scene->addNew<TextField>(TextBlock{.box = Rect{0, 500, 200, 50}});
    field->setEditable(true, 3);
    host->click({100, 520});
    ASSERT_EQ(player().pointer().focus(), field);
    field->type("あ\nbうえ");
    // The line break is dropped, and the limit of 3 counts characters, not bytes: あ alone takes
    // three in UTF-8.
    EXPECT_EQ(field->text(), "あbう");
    field->eraseLast();
    EXPECT_EQ(field->text(), "あb");
    host->click({50, 50});
    EXPECT_EQ(player().pointer().focus(), nullptr);
}

}  // namespace
}  // namespace rt
