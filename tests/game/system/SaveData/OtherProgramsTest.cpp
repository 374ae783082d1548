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
    OtherProgram(const std::string& path, const std::string& sql, int holdMs = 60'000) {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        process = fork();
        if (process == 0) {
            sqlite3* db = nullptr;
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            const bool ran = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            std::ignore = write(ready[1], ran ? "y" : "n", 1);
            usleep(holdMs * 1000);
            _exit(0);
        }
        char answer = 'n';
        std::ignore = read(ready[0], &answer, 1);
        close(ready[0]);
        close(ready[1]);
        EXPECT_EQ(answer, 'y') << sql;
    }
    ~OtherProgram() {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

private:
    pid_t process = -1;
};

class OtherPrograms : public SaveFixture {
protected:
    OtherPrograms() {
        for (int sticker = 1; sticker <= 3; ++sticker) save("stickers", sticker);
        store().backupEXE();
        save("stickers", 4);
    }

    std::string message() {
        const auto screen = onScreen("DbErrorScreenMc");
        return screen ? screen->child<rt::TextField>("message")->text() : "";
    }

    static void makeOld(const std::string& path) {
        const timespec times[] = {{1'743'465'907, 0}, {1'743'465'907, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
};

TEST_F(OtherPrograms, AReaderIsWaitedForAndOneThatStaysLongerDelaysTheWrite) {
    {
        const OtherProgram reader(files.live, "BEGIN; SELECT count(*) FROM etc_data_k604", 500);
        save("stickers", 5);
        EXPECT_EQ(message(), "");
    }
    {
        const OtherProgram reader(files.live, "BEGIN; SELECT count(*) FROM etc_data_k604");
        save("stickers", 6);
        EXPECT_EQ(message(), "");
    }
    store().flush();
    restart();
    EXPECT_EQ(saved("stickers"), "6");
}

TEST_F(OtherPrograms, AFileThatAWriterHoldsAtTheStartIsNeitherRestoredNorOffered) {
    // Damaged and no newer than its backup, it would be replaced without a word.
    makeOld(files.live);
    makeOld(files.backup);
    const auto bytes = files.read(files.live);
    {
        const OtherProgram writer(files.live, "BEGIN EXCLUSIVE");
        restart();
        EXPECT_THAT(message(), HasSubstr("ほかのアプリに使われていて"));
        EXPECT_FALSE(rt::placeText(rt::host().graphics, {.text = message()}).layout.lacksGlyph);
        EXPECT_FALSE(onScreen("DbErrorScreenMc")->child("button")->visible());
        EXPECT_FALSE(store().flush());
    }
    EXPECT_EQ(files.read(files.live), bytes);
    restart();
    EXPECT_EQ(message(), "");
    EXPECT_EQ(saved("stickers"), "4");
}

/// A save of one sticker in a folder of its own, with the journal of a transaction cut short beside it.
struct CrashedSave {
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
    platform::TempDir folder;
    std::string path = folder.path() + "/crashed.db";
};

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
    const std::string magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    /// No records, and the file had that many pages of 4096 bytes when the transaction began.
    const auto empty = [&](char pagesBefore) {
        return magic + std::string("\0\0\0\0\0\0\0\0\0\0\0", 11) + pagesBefore +
               std::string("\0\0\2\0\0\0\x10\0", 8);
    };
    const std::size_t pages = files.size(files.live).value() / 4096;
    const std::pair<std::string, bool> cases[] = {
        {magic, false},
        {magic + std::string(20, '\0'), false},
        {magic + std::string(20, '\xff'), false},
        {empty(static_cast<char>(pages)), false},
        {empty(1), true},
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

TEST_F(OtherPrograms, ASaveLeftInWriteAheadModeIsOpenedWithARollbackJournal) {
    { const OtherProgram writer(files.live, "PRAGMA journal_mode = WAL", 0); }
    ASSERT_EQ(files.read(files.live)->substr(18, 2), "\2\2");
    restart();
    EXPECT_EQ(files.read(files.live)->substr(18, 2), "\1\1");
    save("stickers", 5);
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(OneSQL::getInstance("k604")->forceBackup());
    EXPECT_FALSE(files.exists(files.live + "-wal"));
    restart();
    EXPECT_EQ(saved("stickers"), "5");
}

}  // namespace
}  // namespace game
