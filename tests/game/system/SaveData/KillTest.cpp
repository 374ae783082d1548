#include "corvale/utility/FileUtil.h"
#include "game/system/SaveData/MySqlLite.h"
#include "game/system/SaveData/SaveFile.h"
#include "platform/headless/HeadlessHost.h"
#include "runtime/host/Files.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

namespace game {
namespace {

using corvale::FileUtil;

constexpr int KILLS = 100;
constexpr const char* RECORD = "record.txt";

/// The last round that each kind of write has finished, in memory that outlives the writer.
struct Finished {
    std::atomic<int> flush;
    std::atomic<int> safeWrite;
};

/// Several pages of it, so that a write can be cut in the middle.
std::string contentOf(int round) {
    return std::to_string(round) +
           std::string(40'000 + round % 7 * 5000, static_cast<char>('a' + round % 26));
}

void writeRound(BaseSharedObject& store, int round, Finished& finished) {
    store.data["round"] = round;
    store.data["content"] = contentOf(round);
    store.flush();
    finished.flush = round;
    store.backupEXE();
    FileUtil::safeWriteFile(RECORD, [&](const auto& file) { FileUtil::writeText(file, contentOf(round)); });
    finished.safeWrite = round;
}

/// Writes in another process, and kills that `delay` after its first whole round.
void writeUntilKilled(Finished& finished, std::chrono::microseconds delay) {
    const int before = finished.safeWrite;
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
        alarm(60);  // Should the test die first.
        [&]() noexcept {
            const auto store = MySqlLite::getLocal("k604");
            for (int round = store->data.get("round").asInt() + 1;; ++round)
                writeRound(*store, round, finished);
        }();
    }
    while (finished.safeWrite == before) {
        ASSERT_EQ(waitpid(writer, nullptr, WNOHANG), 0) << "the writer died by itself";
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::this_thread::sleep_for(delay);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
}

TEST(SaveKill, AProcessKilledAtAnyPointRestartsWithItsLastCommittedState) {
    platform::HeadlessHost host;
    void* shared = mmap(nullptr, sizeof(Finished), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Finished& finished = *new (shared) Finished{};

    // Kills are spread over two rounds, however fast this disk is.
    auto store = MySqlLite::getLocal("k604");
    const auto start = std::chrono::steady_clock::now();
    writeRound(*store, 1, finished);
    const std::chrono::duration<double, std::micro> roundTime = std::chrono::steady_clock::now() - start;
    store.reset();
    std::mt19937 random(1);
    std::uniform_int_distribution<int> delayUs(0, static_cast<int>(2 * roundTime.count()));

    for (int kills = 0; kills < KILLS; ++kills) {
        ASSERT_NO_FATAL_FAILURE(writeUntilKilled(finished, std::chrono::microseconds(delayUs(random))));

        ASSERT_TRUE(SaveFile::isSound(host.files().storagePath("k604DB_BACKUP.db"), "etc_data_k604"));
        for (const std::string& file : host.files().list(host.files().storageDir()))
            ASSERT_EQ(file.find("FOREIGN"), std::string::npos) << "its own journal was put aside";
        // A write may have finished just before it could say so.
        const SaveData data = MySqlLite::getLocal("k604")->data;
        const int round = data.get("round").asInt();
        ASSERT_TRUE(round == finished.flush || round == finished.flush + 1) << round;
        ASSERT_TRUE(data.get("content") == contentOf(round)) << round;

        FileUtil::recoveryBackup(RECORD);
        const std::string record = FileUtil::readText(RECORD);
        ASSERT_TRUE(record == contentOf(finished.safeWrite) || record == contentOf(finished.safeWrite + 1));
    }
    munmap(shared, sizeof(Finished));
}

}  // namespace
}  // namespace game
