/*
 * Builds a small tree of playing clips and checks how far each McUtil call reaches into it. One
 * clip sits inside a plain container, which tells the walk through clips from the walk through
 * everything.
 */
#include "corvale/utility/McUtil.h"

#include "corvale/CorvaleFixture.h"

namespace corvale {
namespace {

class McUtilTest : public CorvaleFixture {
protected:
    /// Any symbol of several frames serves.
    static rt::Ref<rt::Clip> clipOnFrame2(rt::Container& parent) {
        auto clip = parent.addNew<rt::Clip>("system_spinner");
        // Frame 2 makes a rewind to frame 1 visible.
        clip->gotoAndPlay(2);
        return clip;
    }

    // Each initializer uses a clip declared above it, so the order must stay.
    rt::Ref<rt::Clip> top = clipOnFrame2(root());
    rt::Ref<rt::Clip> child = clipOnFrame2(*top);
    rt::Ref<rt::Clip> grandchild = clipOnFrame2(*child);
    rt::Ref<rt::Clip> boxed = clipOnFrame2(*top->addNew<rt::Container>());
};

TEST_F(McUtilTest, OnlyTheFullWalkEntersPlainContainers) {
    McUtil::stopAllClipsWithChildren(top, true);
    EXPECT_FALSE(top->isPlaying() || child->isPlaying() || grandchild->isPlaying());
    EXPECT_TRUE(boxed->isPlaying());
    EXPECT_EQ(top->currentFrame(), 2);
    // The flag rewinds the direct child; the clip passed in and the grandchild stop where they
    // are.
    EXPECT_EQ(child->currentFrame(), 1);
    EXPECT_EQ(grandchild->currentFrame(), 2);

    McUtil::stopAllClips(root());
    EXPECT_FALSE(boxed->isPlaying());
    McUtil::playAllClips(top.get());
    EXPECT_TRUE(top->isPlaying() && grandchild->isPlaying() && boxed->isPlaying());
}

TEST_F(McUtilTest, TapSwitchesChangeOneContainerOnly) {
    // A null entry in the list is skipped.
    McUtil::disableTapAll({top, nullptr});
    EXPECT_FALSE(top->pointerEnabled() || top->pointerChildren());
    EXPECT_TRUE(child->pointerEnabled());
    McUtil::enableTap(top, false);
    EXPECT_TRUE(top->pointerEnabled());
    EXPECT_FALSE(top->pointerChildren());
}

}  // namespace
}  // namespace corvale
