/*
 * Drives the on-screen log through its methods and its buttons, comparing the stored entries with
 * the text fields that are shown. Stored entries and visible lines are separate: the store holds
 * far more than fits, and the view follows its newest end. The viewer puts a body and a dot on the
 * root, which the fixture picks up by position.
 */
#include "corvale/app/LogViewer.h"

#include <gmock/gmock.h>

#include "corvale/CorvaleFixture.h"
#include "runtime/PointerRouter.h"
#include "runtime/display/TextField.h"

namespace corvale {
namespace {

using testing::ElementsAre;

class LogViewerTest : public CorvaleFixture {
protected:
    int shownLines() { return body->child("lines")->numChildren(); }
    const rt::TextBlock& line(int index) {
        return dynamic_cast<rt::TextField&>(*body->child("lines")->childAt(index)).block();
    }

    LogViewer viewer{&root(), 30, 40};
    // Found by child index, so `viewer` must be built first and the root must hold nothing else
    // before it.
    rt::Ref<rt::Clip> body = std::dynamic_pointer_cast<rt::Clip>(root().childAt(0));
    rt::Ref<rt::DisplayObject> dot = root().childAt(1);
};

TEST_F(LogViewerTest, ShowsTheNewestLinesThatFit) {
    for (int i = 1; i <= 499; ++i) viewer.info(std::to_string(i));
    // The line break makes two entries, 501 in all, so the oldest is dropped and "2" comes first.
    // The five visible lines are 497, 498, 499, bad and worse.
    viewer.error("bad\nworse", "Net");
    ASSERT_EQ(viewer.getLogs().size(), 500u);
    EXPECT_EQ(viewer.getLogs().front(), "[04/01 12:00:00] 2");
    ASSERT_EQ(shownLines(), 5);
    EXPECT_EQ(line(0).text, "[04/01 12:00:00]  497");
    EXPECT_EQ(line(4).text, "[04/01 12:00:00]  [Net] worse");
    EXPECT_EQ(line(4).style.color, 0xE8383Du);

    tap(*body->child("maximiseBtn"));
    EXPECT_EQ(shownLines(), 73);
    EXPECT_EQ(body->x(), 0);
    tap(*body->child("maximiseBtn"));
    EXPECT_EQ(shownLines(), 5);
    EXPECT_EQ(body->x(), 30);

    // Too small a size is raised to one line and a text width of 315.
    viewer.setSize(0, 10);
    EXPECT_EQ(shownLines(), 1);
    EXPECT_EQ(line(0).box->width, 315);
}

TEST_F(LogViewerTest, CopiesAndClears) {
    viewer.warning("slow", "Net");
    viewer.debug("plain");
    host.tick();
    tap(*body->child("copyBtn"));
    EXPECT_EQ(
        host.system.clipboardText,
        "ログ取得日時: 04/01 12:00:00\n\n[04/01 12:00:00] [Net] <WARNING> slow\n[04/01 12:00:00] plain");

    viewer.enableSpreadSheetMode();
    // The first copy logged a note of its own, which is why this text has a third row. An entry
    // without a name keeps its column empty, so the tabs stay aligned.
    viewer.copyLogs();
    EXPECT_EQ(host.system.clipboardText,
              "2025/04/01 12:00:00\tNet\t<WARNING> slow\n2025/04/01 12:00:00\t\tplain\n"
              "2025/04/01 12:00:00\tLogViewer\tコピーしました。");
    tap(*body->child("clearBtn"));
    EXPECT_TRUE(viewer.getLogs().empty());
}

TEST_F(LogViewerTest, ClearingLeavesANoteThatShowsLater) {
    viewer.info("old");
    viewer.clear();
    EXPECT_THAT(viewer.getLogs(),
                ElementsAre(testing::EndsWith("[LogViewer] ----- 操作ログ: ログクリア -----")));
    // The note is stored but not drawn at once, so the view looks empty right after clearing.
    EXPECT_EQ(shownLines(), 0);
}

TEST_F(LogViewerTest, StaysOnTopButOutOfTheWay) {
    viewer.info("a line under the finger");
    // The point lies over the log, yet the root is hit: lines let taps through to what is below.
    EXPECT_EQ(&host.player().pointer().targetAt({100, 68}), &root());
    tap(*dot);
    EXPECT_FALSE(body->visible());

    root().addNew<rt::Container>();
    // The new container covers the dot for 20 ticks; the next one lifts the dot to the top again.
    host.tick(20);
    EXPECT_EQ(root().childIndex(*dot), 1);
    host.tick();
    EXPECT_EQ(root().childIndex(*dot), 2);
}

}  // namespace
}  // namespace corvale
