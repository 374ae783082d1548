/*
 * Covers the small value helpers: version comparison, CSV and TSV reading, the queue, and integer
 * and angle arithmetic. Each test is independent and needs no host.
 */
#include "corvale/utility/CSVUtil.h"
#include "corvale/utility/K3.h"
#include "corvale/utility/MathF.h"
#include "corvale/utility/Queue.h"
#include "corvale/utility/Ver.h"

#include <gtest/gtest.h>

namespace corvale {
namespace {

TEST(Ver, ComparesThreeNumbers) {
    // Parts compare as numbers, so 1.10 is above 1.9. Missing or unreadable parts are 0 and a
    // fourth part is ignored. 0x10 reads as hexadecimal 16, but 010 is ten, not octal.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2", "1.2.0", 0}, {"1.10.0", "1.9.9", 1}, {"2", "10", -1},        {"1.2.3.4", "1.2.3", 0},
        {"", "0.0.0", 0},    {"a.1", "0.1", 0},      {"1.2.3", "1.2.4", -1}, {"0x10. 2b", "16.2", 0},
        {"010", "10", 0},    {"-1", "0", -1},
    };
    for (const auto& [first, second, order] : cases) {
        EXPECT_EQ(Ver::compare(first, second), order) << first << " against " << second;
    }
}

TEST(CSVUtil, ReadsPlainAndQuotedFields) {
    using Rows = std::vector<CSVUtil::Row>;
    // An empty field at the end of a row is dropped, one in the middle is kept. One space after a
    // comma is skipped. An unclosed quote runs to the end of the text, line breaks included.
    const std::pair<const char*, Rows> cases[] = {
        {"a,b,\n", {{"a", "b"}}},
        {"a,,b", {{"a", "", "b"}}},
        {"a\r\nb\r\r", {{"a"}, {"b"}, {}}},
        {"a , b,  c", {{"a ", "b", " c"}}},
        {"\"x,\n\"\"y\"\"\" ,z\"\"", {{"x,\n\"y\"", "z\""}}},
        {"\"\",\"a\"b", {{"", "a", "b"}}},
        {"\"open,\nend", {{"open,\nend"}}},
    };
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(CSVUtil::csvToArray(text), rows) << text;
    }
    EXPECT_EQ(CSVUtil::tsvToArray("\n\"a\"\tb,c", 1), (Rows{{"a", "b,c"}}));
}

TEST(Queue, KeepsOrderAndRemovesByValue) {
    Queue<char> queue;
    for (const char entry : std::string("abaca")) {
        queue.enqueue(entry);
    }
    // With false, an entry already queued is not added again: five entries less one 'a' leave
    // four.
    queue.enqueue('b', false);
    queue.remove('a');
    EXPECT_EQ(queue.count(), 4u);
    EXPECT_EQ(queue.dequeue(), 'b');
    queue.remove('a', true);
    EXPECT_EQ(queue.dequeue(), 'c');
    EXPECT_EQ(queue.dequeue(), std::nullopt);
}

TEST(MathF, HandlesNegativeArguments) {
    EXPECT_EQ(MathF::floor(-1.5), -2);
    EXPECT_EQ(MathF::floor(-2), -2);
    EXPECT_EQ(MathF::floor(1.9), 1);
    EXPECT_EQ(MathF::pow(2, -1), 1);
    EXPECT_EQ(MathF::pow(-2, 3), -8);
}

TEST(K3, MeasuresAnglesAndOverlap) {
    EXPECT_DOUBLE_EQ(K3::deg(1, 1, 1, 2), 90);
    EXPECT_DOUBLE_EQ(K3::deg(0, 0, -1, 0), 180);
    // The centres are 5 apart and the radii add up to 2 + 3 = 5, so circles that just touch do not
    // count as a hit.
    EXPECT_FALSE(K3::hitTest(0, 0, 2, 3, 4, 3));
    EXPECT_TRUE(K3::hitTest(0, 0, 2, 3, 4, 3.01));
    EXPECT_THROW(K3::hitTest(0, 0, 1, 0, 0, 1, K3::SHAPE_SQUARE), std::invalid_argument);
}

}  // namespace
}  // namespace corvale
