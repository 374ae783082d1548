/*
 * Checks the save layer from single values up to the database file. The SaveStore tests run a
 * whole game on real files: save() assigns and flushes, restart() starts the game again, and
 * saved() reads what survived. A restart keeps only what was flushed, so the order of edit, flush
 * and restart decides each result. The plain tests call the conversion, codec and migration code
 * directly, and the OneSQL test sets up a host of its own.
 */
#include "SaveFixture.h"
#include "game/system/SaveData/Migration.h"
#include "game/system/SaveData/SaveCodec.h"

#include <cmath>

namespace game {
namespace {

using Array = SaveValue::Array;
using Element = SaveValue::Element;
using SaveStore = SaveFixture;

/// An array of one element, which braces alone would take for a copy.
Array only(const SaveValue& element) {
    return Array(1, element);
}

TEST(SaveValue, ReadsAnythingAsAnIntegerWithoutThrowing) {
    // The text has to be a number as a whole: spaces around it are ignored, but "12abc" gives 0,
    // not 12. A fraction is cut off ("5.9" gives 5), and a number too large for an int stops at
    // INT_MAX.
    const std::pair<SaveValue, int> cases[] = {
        {"5", 5},   {" -7 ", -7}, {"5.9", 5}, {true, 1},         {"", 0},          {"12abc", 0},
        {"nan", 0}, {nullptr, 0}, {{}, 0},    {"1e30", INT_MAX}, {Array{1, 2}, 0},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(value.asInt(), expected) << value.asString();
    // Indexing into something that is not an array gives a value that can be indexed again, so a
    // chain of at() calls ends in 0 and needs no checks between.
    EXPECT_EQ(SaveValue("text").at(3).at(1).asInt(), 0);
}

TEST(SaveCodec, ReadsRowsThatItWouldNotWrite) {
    // As a stored boolean, only "null" and the empty text are false here; "0" is a text like
    // others and reads as true.
    EXPECT_EQ(SaveCodec::decode("0\nnull\n\n", "VB").asArray(), (Array{true, false, false}));
    // A newline ends each element, so "cut", which has none, is dropped, while the unreadable "x"
    // keeps its place as 0.
    EXPECT_EQ(SaveCodec::decode("x\n7\ncut", "VI").asArray(), (Array{0, 7}));
    // The \r goes with a newline between two elements but stays in the last text, where only the
    // closing newline is taken off.
    EXPECT_EQ(SaveCodec::decode("a\r\nb\r\n", "A").asArray(), (Array{"a", "b\r"}));
    // A row of unknown type comes back as its raw text.
    EXPECT_EQ(SaveCodec::decode("1\n", "??"), "1\n");
}

TEST_F(SaveStore, ValuesComeBackAfterARestartInTheirStoredForm) {
    const SaveValue numbers = SaveValue::typedVector({Element::Number}, {0.1, -2});
    const SaveValue texts = SaveValue::typedVector({Element::Text}, {"あ", nullptr});
    const SaveValue grid = SaveValue::typedVector({Element::Uint, true}, {Array{1, 4'000'000'000U}, Array{}});
    // Each pair is the value saved and the value expected back. Plain numbers return as text and
    // the text "true" as a boolean. In a plain array null turns into "null", while NAN and
    // "undefined" turn into "". One nested array makes its scalar neighbours empty arrays, and a
    // third level is joined into text, so [[[1, 2]]] returns as [["1,2"]]. Typed vectors return
    // unchanged.
    const std::pair<SaveValue, SaveValue> cases[] = {
        {5, "5"},
        {1'743'476'400'123, "1743476400123"},
        {0.25, "0.25"},
        {"true", true},
        {false, false},
        {"a\n\tb'#", "a\n\tb'#"},
        {Array{1, true, nullptr, "", NAN, "undefined"}, Array{"1", true, "null", "", "", ""}},
        {Array{}, Array{}},
        {only(Array{}), only(Array{})},
        {Array{SaveValue(), Array{1, false}, 3}, Array{Array{}, Array{"1", false}, Array{}}},
        {only(only(Array{1, 2})), only(only("1,2"))},
        {numbers, numbers},
        {texts, texts},
        {grid, grid},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) save(std::to_string(row), cases[row].first);
    restart();
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        EXPECT_EQ(saved(std::to_string(row)), cases[row].second) << "row " << row;
    }
}

TEST_F(SaveStore, AFlushWritesOnlyWhatReallyChanged) {
    // Saving null first removes the row, so that `before` is written afresh whatever the previous
    // call left. The file's bytes on both sides of the second save then tell whether it wrote.
    const auto rewrites = [this](const SaveValue& before, const SaveValue& after) {
        save("key", nullptr);
        save("key", before);
        const auto bytes = files.read(files.live);
        save("key", after);
        return files.read(files.live) != bytes;
    };
    EXPECT_FALSE(rewrites(1, "1"));
    // 1 and true count as equal, so the row is left alone although the two would be stored
    // differently.
    EXPECT_FALSE(rewrites(1, true));
    // NAN is unequal even to itself, so a plain comparison would rewrite this array at every
    // flush.
    EXPECT_FALSE(rewrites(Array{1, NAN}, Array{1, NAN}));
    // Two texts are compared letter by letter, not as the numbers they spell.
    EXPECT_TRUE(rewrites("5", "5.0"));
    EXPECT_TRUE(rewrites("word", 0));
    EXPECT_TRUE(rewrites(Array{1, 2}, "1,2"));
}

TEST_F(SaveStore, NullDeletesARowAndEditsInPlaceAreSeen) {
    for (const char* key : {"nulled", "erased", "back"}) save(key, 1);
    save("rows", std::vector<std::vector<int>>{{1, 2}});
    save("nulled", nullptr);
    save("back", nullptr);
    // Erasing only forgets the key in memory. The row stays in the file, so "1" is back after the
    // restart, unlike the nulled key.
    store().data.erase("erased");
    // Changes a nested element without assigning to the key. The flush inside the next save() has
    // to notice it.
    store().data["rows"][0][1] = 9;
    save("back", 2);
    // Set after the last flush, so the restart loses it.
    store().data["unflushed"] = 1;

    restart();
    EXPECT_FALSE(store().data.has("nulled"));
    EXPECT_FALSE(store().data.has("unflushed"));
    EXPECT_EQ(saved("erased"), "1");
    EXPECT_EQ(saved("back"), "2");
    EXPECT_EQ(saved("rows").at(0).asInts(), (std::vector{1, 9}));
}

TEST_F(SaveStore, ASecondPrefixGetsATableInTheSameFile) {
    EXPECT_EQ(MySqlLite::getLocal("k604"), main().so);
    {
        // The scope ends this handle before the restart, so the check at the end reads through a
        // new one.
        const auto other = MySqlLite::getLocal("other");
        other->data["key"] = "theirs";
        other->flush();
        EXPECT_EQ(other->getUserDB_PATH(), files.live);
    }
    restart();
    EXPECT_FALSE(store().data.has("key"));
    EXPECT_EQ(MySqlLite::getLocal("other")->data.get("key"), "theirs");
}

TEST_F(SaveStore, PlainStatementsBindEveryTextAndRunOnlyExpressions) {
    store().execute("CREATE TABLE notes (id INTEGER, body TEXT, at INTEGER)");
    // The # signs do not turn a text into SQL: it is stored as it stands, not as 2.
    store().insertAction("notes", {{"id", 1}, {"body", "#1 + 1#"}, {"at", *store().getTime()}});
    store().insertAction("notes", {{"id", 2}});
    // The last argument fills the ? of the condition. Row 1 becomes row 3 and row 2 is deleted
    // next, which leaves one row.
    store().updateAction("notes", {{"id", 3}}, "id = ?", {1});
    store().deleteAction("notes", "id = ?", {2});

    store().selectAction("SELECT * FROM notes");
    ASSERT_EQ(store().getResultLength(), 1);
    const SqlRow row = store().fetchRow().value();
    EXPECT_EQ(row.get("id"), 3);
    EXPECT_EQ(row.get("body"), "#1 + 1#");
    EXPECT_GT(row.get("at").asInt64(), 1'000'000'000);
    EXPECT_FALSE(store().fetchRow());

    store().selectAction("SELECT * FROM notes WHERE id = ?", {2});
    EXPECT_EQ(store().getResultLength(), 0);
}

TEST(OneSQL, CopiesTheNamedTablesOfTheMasterWithTheirIndexes) {
    // Declared first and so destroyed last, after the files and connections that use the folder.
    const platform::TempDir folder;
    platform::DiskFiles files(folder.path(), folder.path());
    const platform::HeadlessHost host({.files = &files});
    SqlConnection master(files.assetPath("appDB_Master.db"), SqlConnection::Mode::Create);
    for (const char* sql : {"CREATE TABLE copied (id TEXT PRIMARY KEY, rank)",
                            "CREATE INDEX copied_rank ON copied (rank)", "CREATE TABLE left_out (id)"}) {
        master.run(sql);
    }
    // The second round meets the tables that the first one copied and must accept them. The count
    // of 2 stands for the table and its index; left_out would make it 3.
    for (int start = 1; start <= 2; ++start) {
        OneSQL connections("app", {"copied"}, "");
        connections.selectAction(
            "SELECT 1 FROM sqlite_master WHERE name IN ('copied', 'copied_rank', 'left_out')");
        EXPECT_EQ(connections.getResultLength(), 2) << "start " << start;
    }
}

TEST(Migration, MovesLegacyKeysOnceAndGivesNewSavesTheirDefaults) {
    SaveData fresh;
    const SaveData defaults{{"System.LastLaunch", 0},
                            {"System.EventUserKubun", 0},
                            {"System.VxPushFlg", false},
                            {"System.QMUserId", ""},
                            {"System.MigrationNo", 1}};
    EXPECT_EQ(Migration().migrate(fresh), defaults);

    // Where two old keys hold the same setting, the newer name wins: "20" from System.LastAppData,
    // not "10". An empty old value is moved as it is and not replaced by the default 0.
    SaveData old{{"System.LastAppData", "20"},
                 {"lastAppData", "10"},
                 {"event_user_kubun", ""},
                 {"pushFlg", "1"},
                 {"system_qm_user_id", "abc"}};
    // migrate() returns the changes to make; a null marks an old key for deletion.
    const SaveData moved{{"System.LastLaunch", "20"}, {"System.EventUserKubun", ""},
                         {"System.VxPushFlg", true},  {"System.QMUserId", "abc"},
                         {"System.MigrationNo", 1},   {"System.LastAppData", nullptr},
                         {"lastAppData", nullptr},    {"event_user_kubun", nullptr},
                         {"pushFlg", nullptr},        {"system_qm_user_id", nullptr}};
    EXPECT_EQ(Migration().migrate(old), moved);

    SaveData oldest{{"lastAppData", "10"}};
    EXPECT_EQ(Migration().migrate(oldest).get("System.LastLaunch"), "10");

    // The stored number comes back as text, and "1" must still count as done. The old key then
    // stays untouched.
    SaveData done{{"System.MigrationNo", "1"}, {"pushFlg", "1"}};
    EXPECT_FALSE(Migration().migrate(done).has("System.VxPushFlg"));
    EXPECT_EQ(done.get("pushFlg"), "1");
}

}  // namespace
}  // namespace game
