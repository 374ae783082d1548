/*
 * Damages, empties or removes the save, its backup or the master database, restarts the game and
 * checks what is restored, what is offered and what is left alone. The fixture gives the backup a
 * fixed past date, so a live file written during a test is newer unless the test dates it too.
 * That comparison decides between a silent restore and one offered by a button. Setting
 * files.broken to a path makes work on that file fail until it is cleared. After an error the run
 * is frozen, so tests restart before they read what was really stored.
 */
#include "SaveFixture.h"
#include "runtime/display/TextField.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

/// 2025-04-01 09:05:07 in Japan.
constexpr std::time_t BACKUP_TIME = 1'743'465'907;

class Recovery : public SaveFixture {
protected:
    /// Long enough to end in a page of its own.
    const std::string progress = std::string(6000, 'p');

    // Both files now hold the same progress, but only the backup is dated back.
    Recovery() {
        save("progress", progress);
        store().backupEXE();
        setModified(files.backup, BACKUP_TIME);
    }

    // Sets the access time as well, because utimensat takes the two together.
    static void setModified(const std::string& path, std::time_t seconds) {
        const timespec times[] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    // Works from the live file as it is at the call, so call it while that file is still sound.
    // The order matters too, as a test below picks entries by index.
    std::vector<std::string> damagedFiles() {
        const std::string whole = files.read(files.live).value();
        // The first five spoil the file's structure: all of it, a cut inside the 100-byte header,
        // a cut at half, three bytes missing, and the second page overwritten. The last three stay
        // well formed and differ only in a value, a key or an index entry.
        return {std::string(whole.size(), 'x'),
                whole.substr(0, 50),
                whole.substr(0, whole.size() / 2),
                whole.substr(0, whole.size() - 3),
                std::string(whole).replace(4096, 4096, 4096, '\xff'),
                flipped(whole, progress.substr(0, 10), "ppppqppppp"),
                flipped(whole, "progress", "progres?"),
                misindexed(whole)};
    }

    /// Points the key index's entry for "progress" at another row. Every page stays well formed, and so
    /// does every row, but a write to that key would go astray.
    std::string misindexed(std::string bytes) {
        // The page number is looked up in a copy, which leaves the live file unopened. Pages count
        // from 1, so root page 3 would start at byte 8192. Searching from there finds the key in
        // the index and not in the table, and 8 more bytes skip its letters.
        const platform::TempDir folder;
        const std::string copy = folder.path() + "/copy.db";
        files.put(copy, bytes);
        const std::int64_t page =
            SqlConnection(copy, SqlConnection::Mode::Read)
                .run("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_etc_data_k604_1'")
                .at(0)
                .get("rootpage")
                .asInt64();
        // An entry is the key, then the number of its row.
        bytes.at(bytes.find("progress", (page - 1) * 4096) + 8) ^= 1;
        return bytes;
    }

    /// Changes the bytes inside the stored rows, which leaves a consistent database.
    static std::string flipped(std::string bytes, const std::string& from, const std::string& to) {
        // Both texts must have the same length, or everything behind them would shift. Changing
        // every occurrence keeps a key and its index entry in step. In a run of p the matches fall
        // at 0, 5, 10 and so on, which puts a q at 4, 9 and 14.
        for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1)) {
            bytes.replace(at, from.size(), to);
        }
        return bytes;
    }

    /// Empty when the error screen is not up.
    std::string message() {
        const auto screen = onScreen("DbErrorScreenMc");
        return screen ? screen->child<rt::TextField>("message")->text() : "";
    }
    // Call this only while the error screen is up, since the result of the lookup is dereferenced.
    rt::Clip& button() { return *onScreen("DbErrorScreenMc")->child("button"); }
};

TEST_F(Recovery, ADeletedOrEmptiedFileIsRestoredWithoutAWord) {
    for (const bool deleted : {true, false}) {
        // SQLite opens an empty file as a valid database without tables, so it reports no error
        // that would give the loss away. The cast gives both branches the type void.
        deleted ? void(files.remove(files.live)) : files.put(files.live, "");
        restart();
        EXPECT_EQ(saved("progress"), progress);
        EXPECT_EQ(message(), "");
    }
}

TEST_F(Recovery, ADamagedFileThatIsNoNewerThanItsBackupIsRestoredWithoutAWord) {
    for (const std::string& bytes : damagedFiles()) {
        files.put(files.live, bytes);
        // An equal time counts as no newer.
        setModified(files.live, BACKUP_TIME);
        restart();
        EXPECT_EQ(saved("progress"), progress) << bytes.size();
        EXPECT_EQ(message(), "");
    }
}

TEST_F(Recovery, ANewerDamagedFileIsRestoredByTheButton) {
    for (const std::string& bytes : damagedFiles()) {
        files.put(files.live, bytes);
        // The live file was written just now and is therefore newer. The backup is dated again in
        // each pass because the message quotes its time.
        setModified(files.backup, BACKUP_TIME);
        restart();
        finishSceneChange();
        ASSERT_THAT(message(), HasSubstr("【2025年4月1日 9時5分7秒】")) << bytes.size();
        EXPECT_FALSE(rt::placeText(rt::host().graphics, {.text = message()}).layout.lacksGlyph);

        tap(button());
        EXPECT_THAT(message(), HasSubstr("復旧に成功しました"));
        EXPECT_FALSE(button().visible());
        // The store stays frozen after the restore, so this value must not reach the restored
        // file.
        save("progress", "from the frozen run");
        restart();
        EXPECT_EQ(saved("progress"), progress);
    }
}

TEST_F(Recovery, WithoutASoundBackupThePlayerStartsAgainAndBothFilesAreKeptAside) {
    for (const bool hasBackup : {true, false}) {
        // Entry 5 has a changed value in an otherwise consistent database, so opening it is not
        // enough to reject it. The other choice goes unused, as that pass removes the backup.
        const std::string damagedBackup = damagedFiles()[hasBackup ? 5 : 0];
        hasBackup ? files.put(files.backup, damagedBackup) : void(files.remove(files.backup));
        files.put(files.live, "not a database");
        // Even an empty journal has to move with its database, or it would lie beside the new one.
        files.put(files.live + "-journal", "");
        restart();
        EXPECT_THAT(message(), testing::AllOf(HasSubstr("エラーコード：1"), HasSubstr("最初から始める"),
                                              Not(HasSubstr("バックアップ"))));
        EXPECT_FALSE(rt::placeText(rt::host().graphics, {.text = message()}).layout.lacksGlyph);
        tick();
        tap(button());
        EXPECT_THAT(message(), HasSubstr("別の名前で残しました"));
        EXPECT_FALSE(button().visible());

        std::map<std::string, std::string> aside;
        for (const std::string& path : files.list(files.storageDir())) {
            if (path.find("_DAMAGED_") != std::string::npos) aside[path] = files.read(path).value();
        }
        EXPECT_THAT(aside,
                    testing::Contains(testing::Pair(testing::ContainsRegex("/k604DB_DAMAGED_20[0-9]{6}_"
                                                                           "[0-9]{6}\\.db$"),
                                                    "not a database")));
        EXPECT_THAT(aside, testing::Contains(testing::Pair(testing::EndsWith(".db-journal"), "")));
        // The live file and its journal make two, and a damaged backup makes three.
        EXPECT_EQ(aside.size(), hasBackup ? 3u : 2u);
        if (hasBackup) {
            EXPECT_THAT(aside, testing::Contains(testing::Pair(HasSubstr("BACKUP"), damagedBackup)));
        }

        restart();
        EXPECT_EQ(message(), "");
        EXPECT_FALSE(store().data.has("progress"));
        // Builds a sound pair again, from which the next pass takes its damaged copies.
        save("progress", progress);
        store().backupEXE();
        // Removed so that the next pass counts only its own files.
        for (const auto& [path, bytes] : aside) files.remove(path);
    }
}

TEST_F(Recovery, ARestoreThatFailsDoesNotStartANewGameOverTheBackup) {
    files.remove(files.live);
    files.broken = files.live;
    restart();
    // A scene change is when the backup gets copied, so this gives a wrong copy the chance to
    // happen.
    finishSceneChange();
    EXPECT_THAT(message(), HasSubstr("セーブデータの読み込みに失敗しました"));

    files.broken = "";
    restart();
    // The progress can only come from the backup, which shows that the failed run left it whole.
    EXPECT_EQ(saved("progress"), progress);
}

TEST_F(Recovery, TheBackupFollowsWritesAndOutlivesFailedCopiesAndDamage) {
    store().flush();
    store().backupEXE();
    // The copy is skipped when nothing was written, so the fixture's date is still there.
    EXPECT_EQ(files.modifiedMs(files.backup), BACKUP_TIME * 1000) << "copied without a change";

    save("progress", "more");
    files.broken = files.backup;
    store().backupEXE();
    files.broken = "";
    // No write happens between the two calls. The failed copy must therefore still count as due,
    // or this one would be skipped.
    store().backupEXE();
    // This state, with "more" in it, must survive the three kinds of damage below.
    const auto backup = files.read(files.backup);
    EXPECT_EQ(backup, files.read(files.live));

    save("progress", "most");
    // Each attempt needs a fresh write or a changed file to be worth copying, and "mist" leaves
    // the database well formed.
    files.put(files.live, flipped(files.read(files.live).value(), "most", "mist"));
    store().backupEXE();
    EXPECT_EQ(files.read(files.backup), backup) << "a value changed on the disk";
    files.put(files.live, "not a database");
    store().backupEXE();
    EXPECT_EQ(files.read(files.backup), backup);
    files.put(files.live, misindexed(backup.value()));
    store().backupEXE();
    EXPECT_EQ(files.read(files.backup), backup);
}

TEST_F(Recovery, TheBackupCatchesUpWithWritesThatAnEarlierRunLeftUncopied) {
    // Uses up the scene change of the start, so that none is under way when the value is saved.
    finishSceneChange();
    // The run ends before the scene change that would have copied them, and the next one writes nothing.
    save("progress", "more");
    const auto live = files.read(files.live);
    restart();
    finishSceneChange();
    // Comparing inside EXPECT_TRUE keeps the bytes of both files out of a failure message.
    EXPECT_TRUE(files.read(files.live) == live);
    EXPECT_TRUE(files.read(files.backup) == live);
    const auto copiedMs = files.modifiedMs(files.backup);
    restart();
    finishSceneChange();
    EXPECT_EQ(files.modifiedMs(files.backup), copiedMs) << "copied again without a change";
}

TEST_F(Recovery, AFailedWriteIsRolledBackAndShownAboveLaterScenes) {
    // SQLite does not lower the limit below the present size, so 1 means no further growth. The
    // limit belongs to the connection and is gone after the restart.
    store().execute("PRAGMA max_page_count = 1");  // The disk is full at the file's present size.
    // Small enough to fit by itself, but it shares a transaction with 100,000 bytes, which need
    // about 25 new pages. Both must be undone together.
    store().data["a small change"] = 1;
    save("progress", std::string(100'000, 'q'));
    EXPECT_THAT(message(), HasSubstr("データの書き込みに失敗しました"));

    goTo(SceneClass::TitleScene);
    tick();
    // The last child is drawn on top, so the message must stay behind the new scene in this list.
    EXPECT_EQ(main().children().back(), onScreen("DbErrorScreenMc"));

    restart();
    EXPECT_EQ(saved("progress"), progress);
    EXPECT_FALSE(store().data.has("a small change"));
}

TEST_F(Recovery, AFailedStatementFreezesTheStore) {
    store().execute("DELETE FROM nowhere");
    EXPECT_THAT(message(), testing::AllOf(HasSubstr("SQLエラー"), HasSubstr("no such table: nowhere")));
    store().data["progress"] = "lost";
    // A frozen store reports success although it writes nothing, as the restart below shows.
    EXPECT_TRUE(store().flush());
    restart();
    EXPECT_EQ(saved("progress"), progress);
}

TEST_F(Recovery, TheStartNeedsFreeSpaceAndTheMaster) {
    // One byte below the limit, and the next start has exactly the limit, which is enough.
    files.freeBytes = 49'999'999;
    restart();
    EXPECT_THAT(message(), HasSubstr("残容量：49,999,999 byte"));
    EXPECT_FALSE(store().flush());

    files.freeBytes = 50'000'000;
    restart();
    EXPECT_EQ(message(), "");

    files.broken = files.assetPath("k604DB_Master.db");
    // The same broken master is passed over on Windows and reported on Linux.
    host.system.deviceInfo.os = "Windows 10";
    restart();
    EXPECT_EQ(message(), "");
    host.system.deviceInfo.os = "Linux";
    restart();
    EXPECT_EQ(message(), "マスターデータが存在しません");
}

TEST_F(Recovery, AnUnreadableMasterShowsCode3AndOffersNoRestore) {
    const platform::TempDir installFolder;
    // Points the assets at an empty folder, so the spoilt master does not overwrite the real one.
    files.installFolder = installFolder.path();
    files.put(files.assetPath("k604DB_Master.db"), std::string(4096, 'x'));
    const OneSQL connections("k604", {}, "");
    EXPECT_TRUE(connections.isInError());
    EXPECT_THAT(message(),
                testing::AllOf(HasSubstr("エラーコード：3　\nマスターデータの読み込みに失敗しました。\n"),
                               Not(HasSubstr("バックアップ"))));
    EXPECT_FALSE(button().visible());
}

TEST_F(Recovery, ACardWithoutASaveIsOfferedTheBackup) {
    host.system.deviceInfo.manufacturer = "Android";
    const platform::TempDir card;
    // The card's folder is empty while the usual storage still has its backup, and that is what
    // the button copies to the card.
    const OneSQL connections("k604", {}, card.path());
    EXPECT_THAT(message(), HasSubstr("SDカードにデータが存在していません"));
    tick();
    tap(button());
    EXPECT_EQ(files.read(card.path() + "/k604DB.db"), files.read(files.backup));
}

}  // namespace
}  // namespace game
