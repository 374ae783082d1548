/*
 * Steps a TypeWriter frame by frame and records the field's text after each step. The callback
 * writes into the same record, which shows in which frame the typing ended and whether isTyping()
 * was already false by then.
 */
#include "corvale/utility/TypeWriter.h"

#include "corvale/CorvaleFixture.h"
#include "runtime/display/TextField.h"

namespace corvale {
namespace {

class TypeWriterTest : public CorvaleFixture {
protected:
    TypeWriterTest() {
        writer.setTarget(field, [this] { shown += writer.isTyping() ? "?" : "!"; });
    }

    /// The field's text in each frame, after a "!" where the callback ran.
    std::string run(int frames) {
        for (int i = 0; i < frames; ++i) {
            writer.playLoop();
            shown += field->text() + "|";
        }
        // Empties the record, so each run() returns its own frames only.
        return std::exchange(shown, "");
    }

    rt::Ref<rt::TextField> field = rt::make<rt::TextField>();
    TypeWriter writer;
    std::string shown;
};

TEST_F(TypeWriterTest, RevealsOneCharacterEachInterval) {
    writer.typeAll();
    EXPECT_EQ(run(1), "|");
    EXPECT_TRUE(writer.isTyping());

    writer.setText("勇者だ", 0xFFFFFF, 2);
    // With interval 2 a character appears in frames 3, 5 and 7, and the callback comes with the
    // last one.
    EXPECT_EQ(run(8), "||勇|勇|勇者|勇者|!勇者だ|勇者だ|");
    EXPECT_EQ(field->block().style.color, 0xFFFFFFu);
}

TEST_F(TypeWriterTest, SkipsRepeatsAndClears) {
    writer.setText("abc");
    writer.typeAll();
    EXPECT_EQ(run(1), "!abc|");
    // Setting the same text again neither retypes it nor repeats the callback; after clear() it is
    // typed anew.
    writer.setText("abc");
    EXPECT_EQ(run(1), "abc|");
    writer.clear();
    EXPECT_EQ(run(2), "!||");
    writer.setText("abc");
    EXPECT_EQ(run(2), "|a|");
    writer.dispose();
    EXPECT_EQ(run(1), "a|");
}

}  // namespace
}  // namespace corvale
