/*
 * Runs a second process against the live save, or plants the journal of a transaction cut short
 * beside it, and checks what the next start makes of that. The fixture leaves the backup one value
 * behind the live file, so the value read after a restart tells which file it came from. A test
 * prepares the files, calls restart, then reads the error message, the saved value and the names
 * in the storage folder. Journals come from a real process that ends inside a transaction, or are
 * built byte by byte when they need to be exact.
 */
#include "SaveFixture.h"
#include "runtime/display/TextField.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

using testing::HasSubstr;

/// Another process that runs the SQL on a database and then holds on to it, with its locks, until it is
/// destroyed or `holdMs` have passed. The SQL ends nothing that it begins.
class OtherProgram {
public:
    // Returns only after the child has reported through the pipe, so the locks are held and the
    // files are written by the time the test goes on.
    OtherProgram(const std::string& path, const std::string& sql, int holdMs = 60'000) {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        process = fork();
        if (process == 0) {
            sqlite3* db = nullptr;
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            const bool ran = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            std::ignore = write(ready[1], ran ? "y" : "n", 1);
            // The connection stays open here, and with it the transaction and its locks.
            usleep(holdMs * 1000);
            // Leaves without closing the database or running the destructors and exit handlers
            // copied from the test process. A close would roll the open transaction back and
            // delete the journal that several tests need.
            _exit(0);
        }
        // A read that brings nothing leaves the 'n', which counts as failed SQL.
        char answer = 'n';
        std::ignore = read(ready[0], &answer, 1);
        close(ready[0]);
        close(ready[1]);
        EXPECT_EQ(answer, 'y') << sql;
    }
    ~OtherProgram() {
        // The kill ends a process that is still sleeping, and waitpid returns once it is gone.
        // From then on its locks are released and its files no longer change.
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

private:
    pid_t process = -1;
};

class OtherPrograms : public SaveFixture {
protected:
    // The backup is taken at 3 and the live file goes on to 4, so a silent restore would show up
    // as 3.
    OtherPrograms() {
        for (int sticker = 1; sticker <= 3; ++sticker) save("stickers", sticker);
        store().backupEXE();
        save("stickers", 4);
    }

    std::string message() {
        const auto screen = onScreen("DbErrorScreenMc");
        return screen ? screen->child<rt::TextField>("message")->text() : "";
    }

    // Gives a file a fixed time. With the same time on both files, the live one counts as no newer
    // than its backup.
    static void makeOld(const std::string& path) {
        const timespec times[] = {{1'743'465'907, 0}, {1'743'465'907, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
};

TEST_F(OtherPrograms, AReaderIsWaitedForAndOneThatStaysLongerDelaysTheWrite) {
    {
        // BEGIN alone takes no lock. The SELECT takes a shared one, and the open transaction keeps
        // it for the 500 ms, which the save sits out.
        const OtherProgram reader(files.live, "BEGIN; SELECT count(*) FROM etc_data_k604", 500);
        save("stickers", 5);
        EXPECT_EQ(message(), "");
    }
    {
        // This reader stays until the block ends, so the save has to give up waiting. It keeps the
        // 6 in memory and shows no error.
        const OtherProgram reader(files.live, "BEGIN; SELECT count(*) FROM etc_data_k604");
        save("stickers", 6);
        EXPECT_EQ(message(), "");
    }
    // The reader is gone, so this flush can commit the 6 that was held back.
    store().flush();
    restart();
    EXPECT_EQ(saved("stickers"), "6");
}

TEST_F(OtherPrograms, AFileThatAWriterHoldsAtTheStartIsNeitherRestoredNorOffered) {
    // Damaged and no newer than its backup, it would be replaced without a word.
    makeOld(files.live);
    makeOld(files.backup);
    // Taken before the writer starts, so the comparison below covers whatever the restart does to
    // the file.
    const auto bytes = files.read(files.live);
    {
        const OtherProgram writer(files.live, "BEGIN EXCLUSIVE");
        restart();
        EXPECT_THAT(message(), HasSubstr("ほかのアプリに使われていて"));
        // Lays the message out with the game's fonts and fails if a character has no glyph in
        // them.
        EXPECT_FALSE(rt::placeText(rt::host().graphics, {.text = message()}).layout.lacksGlyph);
        EXPECT_FALSE(onScreen("DbErrorScreenMc")->child("button")->visible());
        // Nothing could be loaded, so there is nothing that may be written over the file.
        EXPECT_FALSE(store().flush());
    }
    EXPECT_EQ(files.read(files.live), bytes);
    restart();
    EXPECT_EQ(message(), "");
    EXPECT_EQ(saved("stickers"), "4");
}

const std::string JOURNAL_MAGIC("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);

/// The journal of a transaction that was cut short before its first record: the file had that many pages of
/// 4096 bytes when it began. A header of a whole sector, as SQLite writes it.
std::string journalWithoutRecords(char pagesBefore) {
    // The lengths are given because the literals contain zero bytes, at which a plain conversion
    // would stop. The parts make 8 + 11 + 1 + 8 = 28 bytes, and the page count has a single byte,
    // so it must stay below 256.
    const std::string header = JOURNAL_MAGIC + std::string("\0\0\0\0\0\0\0\0\0\0\0", 11) + pagesBefore +
                               std::string("\0\0\2\0\0\0\x10\0", 8);
    return header + std::string(512 - header.size(), '\0');
}

// Reads the big-endian counter at offset 24 of the SQLite header: the bytes 0, 0, 1, 2 give 258.
// The casts keep a byte above 127 from being sign-extended into the higher ones.
std::uint32_t changeCounterOf(const std::string& database) {
    return std::uint32_t(static_cast<unsigned char>(database.at(24))) << 24 |
           std::uint32_t(static_cast<unsigned char>(database[25])) << 16 |
           std::uint32_t(static_cast<unsigned char>(database[26])) << 8 | static_cast<unsigned char>(database[27]);
}

/// The journal of another program's database of 200 rows, committed until its change counter was `changes`
/// (at least 2), and then cut short in an update of every row once that had spilled into the file.
std::string foreignJournal(std::uint32_t changes) {
    const platform::TempDir folder;
    const std::string path = folder.path() + "/other.db";
    std::string sql =
        "PRAGMA page_size = 4096; CREATE TABLE rows (a);"
        "INSERT INTO rows WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
        "SELECT randomblob(100) FROM n;";
    for (std::uint32_t commit = 3; commit <= changes; ++commit)
        sql += "PRAGMA user_version = " + std::to_string(commit) + ";";
    { const OtherProgram writer(path, sql + "PRAGMA cache_size = 1; BEGIN; UPDATE rows SET a = randomblob(300)", 0); }
    // The update cut short has not raised the counter, since SQLite does that when it commits.
    EXPECT_EQ(changeCounterOf(rt::host().files.read(path).value()), changes);
    return rt::host().files.read(path + "-journal").value();
}

std::size_t countPutAside(const std::vector<std::string>& entries) {
    return std::ranges::count_if(
        entries, [](const std::string& name) { return name.find("FOREIGN") != std::string::npos; });
}

/// A save of one sticker in a folder of its own, with the journal of a transaction cut short beside it.
struct CrashedSave {
    // Commits '1', then leaves '9' uncommitted. The filler of about 600,000 bytes overflows a
    // cache of one page, so unfinished pages reach the file and only the journal can bring '1'
    // back.
    CrashedSave() {
        {
            const OtherProgram writer(path,
                                      "CREATE TABLE etc_data_k604 (key TEXT NOT NULL, value TEXT, type TEXT, "
                                      "PRIMARY KEY (key ASC));"
                                      "INSERT INTO etc_data_k604 VALUES ('stickers', '1', 'P');"
                                      "PRAGMA cache_size = 1; BEGIN;"
                                      "UPDATE etc_data_k604 SET value = '9';"
                                      "CREATE TABLE filler AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                      "SELECT i + 1 FROM n WHERE i < 2000) SELECT randomblob(300) FROM n",
                                      0);
        }
        EXPECT_TRUE(rt::host().files.exists(path + "-journal"));
    }
    // Declared before the path, which is initialised from it.
    platform::TempDir folder;
    std::string path = folder.path() + "/crashed.db";
};

// The pass without the crashed file must come first: it puts one journal aside, and the second
// pass expects that number to stay at one because its journal is used up by the rollback.
TEST_F(OtherPrograms, AJournalOfAnotherSaveIsPutAsideAndAFileOfItsOwnIsRolledBack) {
    const CrashedSave crashed;
    store().flush();
    restart();
    // Copied beside the live file, and with its own file.
    for (const bool withItsFile : {false, true}) {
        if (withItsFile) files.put(files.live, files.read(crashed.path).value());
        files.put(files.live + "-journal", files.read(crashed.path + "-journal").value());
        restart();
        EXPECT_EQ(message(), "");
        // The crashed file rolls back from '9' to '1'. Beside the live file the same journal must
        // change nothing, which leaves 4.
        EXPECT_EQ(saved("stickers"), withItsFile ? "1" : "4");
        EXPECT_FALSE(files.exists(files.live + "-journal"));
        const auto entries = files.list(files.storageDir());
        EXPECT_EQ(std::ranges::count_if(entries,
                                        [](const std::string& name) {
                                            return name.find("k604DB_FOREIGN_") != std::string::npos &&
                                                   name.ends_with(".db-journal");
                                        }),
                  1);
    }
}

TEST_F(OtherPrograms, AJournalWithoutRecordsIsPutAsideWhenItWouldCutTheFileShort) {
    const std::string magic = JOURNAL_MAGIC;
    const auto empty = journalWithoutRecords;
    // A rollback cuts the file to the page count in the journal, even without records. The file's
    // own count is therefore harmless, while 1 or 0 would lose pages.
    const std::size_t pages = files.size(files.live).value() / 4096;
    // The first three are shorter than the 28 bytes of header fields. Files put aside stay in the
    // folder, so the cases that expect none come before those that expect one.
    const std::pair<std::string, bool> cases[] = {
        {magic, false},
        {magic + std::string(20, '\0'), false},
        {magic + std::string(20, '\xff'), false},
        {empty(static_cast<char>(pages)), false},
        {empty(1), true},
        {empty(0), true},
    };
    for (const auto& [journal, isPutAside] : cases) {
        files.put(files.live + "-journal", journal);
        restart();
        EXPECT_EQ(message(), "");
        EXPECT_EQ(saved("stickers"), "4");
        const auto entries = files.list(files.storageDir());
        EXPECT_EQ(
            std::ranges::any_of(
                entries, [](const std::string& name) { return name.find("FOREIGN") != std::string::npos; }),
            isPutAside)
            << journal.size();
    }
}

TEST_F(OtherPrograms, AJournalOfAnotherProgramIsPutAsideEvenWithTheChangeCounterOfTheSave) {
    // A journal of the save itself would hold the counter from before its transaction, which is
    // equal to the file's or one less. Both values are tried, so the counter alone can't tell the
    // two apart.
    for (const int nearby : {-1, 0}) {
        const std::uint32_t changes = changeCounterOf(files.read(files.live).value());
        files.put(files.live + "-journal", foreignJournal(changes + nearby));
        restart();
        EXPECT_EQ(message(), "") << nearby;
        EXPECT_EQ(saved("stickers"), "4");
        EXPECT_FALSE(files.exists(files.live + "-journal"));
        // Unsigned arithmetic wraps -1 + 2u to 1, and the second pass expects 2, as the first
        // journal is still there.
        EXPECT_EQ(countPutAside(files.list(files.storageDir())), nearby + 2u);
    }
}

TEST_F(OtherPrograms, ANewSaveCutShortInItsFirstCommitStartsAsANewSave) {
    // The first run was killed while its first commit wrote the new file: two of its pages are there, and
    // the journal notes a file of none.
    std::string firstPages;
    {
        const platform::TempDir folder;
        SqlConnection(folder.path() + "/new.db", SqlConnection::Mode::Create)
            .run("CREATE TABLE etc_data_k604 (key TEXT NOT NULL, value TEXT, type TEXT, PRIMARY KEY (key ASC))");
        // Keeps two pages of 4096 bytes.
        firstPages = files.read(folder.path() + "/new.db").value().substr(0, 8192);
    }
    // With no backup to restore, starting anew is the only good outcome.
    files.remove(files.backup);
    files.put(files.live, firstPages);
    // The same journal is put aside when it lies beside a full save. Here it belongs to the file,
    // and rolling back to no pages empties it.
    files.put(files.live + "-journal", journalWithoutRecords(0));
    for (int start = 1; start <= 2; ++start) {
        restart();
        EXPECT_EQ(message(), "") << start;
        EXPECT_EQ(countPutAside(files.list(files.storageDir())), 0u);
        // The first start still holds the number it set itself, and the second reads it back from
        // the database as text.
        EXPECT_EQ(saved("System.MigrationNo"), start == 1 ? SaveValue(1) : SaveValue("1"));
        EXPECT_FALSE(store().data.has("stickers"));
    }
}

TEST_F(OtherPrograms, AValueChangedByAnotherProgramIsTakenAsItStandsAndSealedAgain) {
    { const OtherProgram writer(files.live, "UPDATE etc_data_k604 SET value = 'theirs' WHERE key = 'stickers'", 0); }
    restart();
    EXPECT_EQ(message(), "");
    EXPECT_EQ(saved("stickers"), "theirs");
    // Sealed again, a change that no commit made is damage once more.
    save("stickers", "ours again");
    std::string bytes = files.read(files.live).value();
    // The new text has the same length, so the database stays well formed and only a check of the
    // contents can notice.
    bytes.replace(bytes.find("ours again"), 10, "ours agaiN");
    files.put(files.live, bytes);
    restart();
    // Which value takes its place is left open.
    EXPECT_NE(saved("stickers"), "ours agaiN");
}

TEST_F(OtherPrograms, ASaveLeftInWriteAheadModeIsOpenedWithARollbackJournal) {
    { const OtherProgram writer(files.live, "PRAGMA journal_mode = WAL", 0); }
    // Bytes 18 and 19 of the SQLite header are 2 in write-ahead mode and 1 with a rollback
    // journal.
    ASSERT_EQ(files.read(files.live)->substr(18, 2), "\2\2");
    restart();
    EXPECT_EQ(files.read(files.live)->substr(18, 2), "\1\1");
    save("stickers", 5);
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(OneSQL::getInstance("k604")->forceBackup());
    // Commits left in a -wal file would be missing from a copy of the live file alone.
    EXPECT_FALSE(files.exists(files.live + "-wal"));
    restart();
    EXPECT_EQ(saved("stickers"), "5");
}

}  // namespace
}  // namespace game
