/*
 * Runs FileUtil on a real temporary directory through a disk layer that can fail at a chosen
 * change. A safe write is broken at each of its steps in turn, first with a single failure that it
 * can roll back, then with failures that go on until heal(), so that recoveryBackup() has to
 * finish the job. Plain reading, listing and deleting are checked last.
 */
#include "corvale/utility/FileUtil.h"

#include <gmock/gmock.h>

#include "platform/headless/HeadlessHost.h"
#include "platform/system/DiskFiles.h"
#include "platform/system/TempDir.h"

namespace corvale {
namespace {

/// A disk on which a chosen stretch of changes fails. A failing write leaves half of its bytes behind.
class FaultyFiles : public platform::DiskFiles {
public:
    using DiskFiles::DiskFiles;

    /// With no end to the failures, it is as if the process had died at that change.
    void failAfter(int goodChanges, int failures = 1000) {
        good_ = goodChanges;
        failures_ = failures;
    }
    void heal() { failures_ = 0; }

    bool write(const std::string& path, std::string_view bytes) override {
        const bool fails = nextFails();
        // The shortened text really reaches the disk before false is returned, so "new text"
        // leaves "new " behind and a rollback has something to undo.
        return DiskFiles::write(path, fails ? bytes.substr(0, bytes.size() / 2) : bytes) && !fails;
    }
    bool rename(const std::string& from, const std::string& to) override {
        return !nextFails() && DiskFiles::rename(from, to);
    }
    bool remove(const std::string& path) override { return !nextFails() && DiskFiles::remove(path); }

private:
    // The short circuit matters: failures_ is used up only once the good changes are spent. After
    // failAfter(1, 1) the first change passes, the second fails and the third passes again.
    bool nextFails() { return good_-- <= 0 && failures_-- > 0; }

    int good_ = 0;
    int failures_ = 0;
};

class FileUtilTest : public testing::Test {
protected:
    static void save(const std::string& text) {
        FileUtil::safeWriteFile("terms.json",
                                [&](const FileUtil::File& file) { FileUtil::writeText(file, text); });
    }
    static void expectOnly(const std::string& text) {
        EXPECT_EQ(FileUtil::readText("terms.json"), text);
        EXPECT_FALSE(FileUtil::exists("terms.json.bak"));
    }

    /// A safe write over an old file moves it aside, writes, and deletes the backup.
    static constexpr int CHANGES = 3;

    // The order of these members counts: files needs the storage path and the host keeps a pointer
    // to files, so the host must be destroyed first.
    platform::TempDir storage;
    FaultyFiles files{storage.path()};
    platform::HeadlessHost host{{.files = &files}};
};

TEST_F(FileUtilTest, AFailedSafeWriteThrowsAndKeepsTheOldContent) {
    save("old text");
    expectOnly("old text");
    for (int good = 0; good < CHANGES; ++good) {
        SCOPED_TRACE(good);
        // With one failure the rollback itself can succeed. Even a backup that cannot be deleted,
        // the case of good = 2, counts as a failed write and brings the old text back.
        files.failAfter(good, 1);
        EXPECT_THROW(save("new text"), std::runtime_error);
        expectOnly("old text");
    }
    // Any change beyond the expected three would fail here, so this also proves the count in
    // CHANGES.
    files.failAfter(CHANGES);
    save("new text");
    expectOnly("new text");
}

TEST_F(FileUtilTest, RecoveryUndoesAWriteThatWasCutOffAnywhere) {
    save("old text");
    // Starts at 1, because a failure of the first change moves nothing aside and leaves no backup
    // to recover.
    for (int good = 1; good < CHANGES; ++good) {
        SCOPED_TRACE(good);
        files.failAfter(good);
        EXPECT_THAT(
            [] { save("new text"); },
            testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                "safeWriteFile failed and backup restore also failed. filepath=terms.json,\nWriteError: ")));
        // A recovery that fails must keep the backup, or the next attempt after heal() would have
        // nothing to restore.
        EXPECT_FALSE(FileUtil::recoveryBackup("terms.json"));
        files.heal();
        EXPECT_TRUE(FileUtil::recoveryBackup("terms.json"));
        expectOnly("old text");
    }
    EXPECT_FALSE(FileUtil::recoveryBackup("terms.json"));
}

TEST_F(FileUtilTest, ReadsListsAndDeletes) {
    // The content comes before the path. The three bytes in front are a UTF-8 byte order mark,
    // which readText() drops unless told false; with it the text has 3 + 3 = 6 bytes.
    ASSERT_TRUE(FileUtil::writeFile("\xEF\xBB\xBFあ", "notes/a.txt"));
    EXPECT_EQ(FileUtil::readText("notes/a.txt"), "あ");
    EXPECT_EQ(FileUtil::readText("notes/a.txt", false).size(), 6u);
    EXPECT_THAT(FileUtil::fileList("notes"), testing::ElementsAre(FileUtil::makeStoragePath("notes/a.txt")));

    EXPECT_FALSE(FileUtil::deleteDirectory("notes/a.txt"));
    EXPECT_FALSE(FileUtil::deleteDirectory("notes", false));
    EXPECT_FALSE(FileUtil::deleteFile("notes"));
    EXPECT_TRUE(FileUtil::deleteDirectory("notes"));

    host.system.logLines.clear();
    // Deleting what is not there counts as success and logs nothing.
    EXPECT_TRUE(FileUtil::deleteDirectory("notes") && FileUtil::deleteFile("notes/a.txt"));
    EXPECT_TRUE(FileUtil::fileList("notes").empty());
    EXPECT_EQ(FileUtil::readText("notes/a.txt"), "");
    EXPECT_TRUE(host.system.logLines.empty());
}

}  // namespace
}  // namespace corvale
