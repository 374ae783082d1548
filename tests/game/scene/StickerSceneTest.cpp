/*
 * Drives the sticker scene with a simulated pointer and checks what is left on show. enter()
 * stores the page to open on before it changes scene. After a tap, settle() ticks until the scene
 * is no longer busy, so a test can look both during a slide and after it. shown() reads the
 * scene's children afresh at each call and passes over hidden ones, and slot() builds on it to
 * reach the list now in view.
 */
#include "game/scene/StickerScene.h"

#include "game/lib/Pro.h"
#include "game/mc/sticker/StickerListMC.h"
#include "game/pop/CompletePop.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class StickerSceneTest : public GameFixture {
protected:
    StickerSceneTest() { finishSceneChange(); }

    void enter(int pageNo) {
        main().pro->lastStickerPage = pageNo;
        goTo(SceneClass::StickerScene);
    }
    BaseScene& scene() { return *main().sceneController->getStartScene(); }
    void settle() {
        tickUntil([this] { return !scene().isBusy(); });
    }
    template <class T>
    std::vector<rt::Ref<T>> shown() {
        std::vector<rt::Ref<T>> found;
        for (const auto& child : scene().children()) {
            if (auto each = std::dynamic_pointer_cast<T>(child); each && each->visible())
                found.push_back(each);
        }
        return found;
    }
    rt::Ref<rt::Clip> slot(int k) {
        return shown<StickerListMC>().at(0)->child("_stickerMC" + std::to_string(k));
    }
};

TEST_F(StickerSceneTest, APressDuringASlideIsCarriedOutAfterIt) {
    enter(1);
    tap(*scene().child("_footerMC.rightBtn"));
    tap(*scene().child("_footerMC.rightBtn"));
    // The first slide is still running, so only the first tap counts yet: page 1 to 2. The second
    // is kept and carried out while settle() ticks, which gives 3.
    EXPECT_EQ(main().pro->lastStickerPage, 2);
    settle();
    EXPECT_EQ(main().pro->lastStickerPage, 3);
    ASSERT_EQ(shown<StickerListMC>().size(), 1u);
    EXPECT_EQ(shown<StickerListMC>()[0]->x(), 320);
}

TEST_F(StickerSceneTest, TheLastPageCentresItsShortLine) {
    // Eight pages of 16 leave 9 stickers for page 9: two lines of four, and slot 9 alone on the
    // third.
    ASSERT_EQ(main().pro->getStickerMAX(), 8 * 16 + 9);
    enter(9);
    EXPECT_EQ(slot(9)->x(), 0);
    EXPECT_EQ(slot(8)->x(), slot(4)->x());
    EXPECT_TRUE(slot(9)->visible());
    EXPECT_FALSE(slot(10)->visible());
    EXPECT_FALSE(scene().child("_footerMC.rightBtn")->visible());
}

TEST_F(StickerSceneTest, SlidingOffASlotOpensNothing) {
    enter(1);
    pointer().move(slot(6)->localToGlobal({}));
    pointer().press(pointer().position());
    tick();
    EXPECT_EQ(slot(6)->child("_wakuCloseMC")->scaleX(), 0.9);
    pointer().move(slot(7)->localToGlobal({}));
    pointer().release(pointer().position());
    tick(2);
    EXPECT_EQ(slot(6)->child("_wakuCloseMC")->scaleX(), 1);
    EXPECT_EQ(scene().child("_stickerPop")->currentFrame(), 1);
}

TEST_F(StickerSceneTest, TwoQuickPressesOpenOneCertificate) {
    main().pro->finishCompletePop();
    enter(1);
    const rt::Point button = scene().child("syouzyou")->localToGlobal({});
    for (int visit = 0; visit < 2; ++visit) {
        tap(button);
        tap(button);
        settle();
        ASSERT_EQ(shown<CompletePop>().size(), 1u);
        tap(*shown<CompletePop>()[0]->child("_dialogMC._closeBtn"));
        settle();
        EXPECT_TRUE(shown<CompletePop>().empty());
    }
    // shown() would pass over a closed popup, so the count here takes in hidden children too: two
    // visits must not pile up popups.
    EXPECT_EQ(std::ranges::count_if(
                  scene().children(),
                  [](auto& child) { return std::dynamic_pointer_cast<CompletePop>(child) != nullptr; }),
              1);
}

}  // namespace
}  // namespace game
