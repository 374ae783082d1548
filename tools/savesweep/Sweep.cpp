#include "savesweep/Sweep.h"

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "game/Main.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/SaveData/OneSQL.h"
#include "game/system/SaveData/SaveCodec.h"
#include "game/system/SaveData/SaveFile.h"
#include "platform/system/TempDir.h"
#include "playtest/Playthrough.h"
#include "playtest/Runner.h"
#include "savesweep/Watch.h"

namespace savesweep {
namespace {

namespace fs = std::filesystem;
using game::SaveData;

constexpr const char* LIVE = "k604DB.db";
constexpr const char* BACKUP = "k604DB_BACKUP.db";
const std::string TABLE = game::SaveFile::tableName("k604");

/// From the first start, through the terms and the tutorial, to the stage select.
constexpr const char* FIRST_RUN = R"(case first-run fresh
tap @TitleScene.startBtn
tap @TermsConsentPop.agreeBtn
expect scene GameScene
tap! hitArea_tutorial_1
settle
tap hitArea_tutorial_1
tap hitArea_tutorial_1
tap! hitArea_tutorial_1
until tutorialFinger1MC shown
tap hitArea_eda
until tutorialFinger2MC shown
drop! 1 swipeHitArea_blue
until startBtnNormal frame 150
tap startHitArea
tap startHitArea
expect scene SelectScene
expect state 1 5
)";

/// On a save at the title: a clear and two bad endings of one stage, each with its result and a retry.
constexpr const char* STAGE_PLAY = R"(case stage-play
stage CHIKOKU
tap hitArea_nekojarashi
drop 1 swipeHitArea_blue
expect ending CLEAR1
retry
tap hitArea_door
expect ending BAD1
retry
tap hitArea_cat
expect ending BAD2
retry
expect state 2 4
)";

/// A save at the title with the terms agreed and the tutorial played, as stage play starts from.
constexpr const char* AT_THE_TITLE = "case at-the-title\n";

/// A save near the end of the game.
constexpr const char* NEAR_THE_END = R"(case near-the-end
seed state 1 to 30 5
seed state 31 3
seed stickers 99
seed saved miniGameBestScore 12
)";

playtest::Case caseOf(const char* script) {
    std::istringstream text(script);
    return playtest::parseScript(text, "sweep").front();
}

/// Points for each stage's state and each sticker held: never fewer once they are saved.
int progressOf(const SaveData& data) {
    int points = 0;
    const game::SaveValue& stages = data.get("stageStatArr");
    if (stages.isArray())
        for (const game::SaveValue& state : stages.asArray()) points += state.asInt();
    const game::SaveValue& stickers = data.get("stickerKaihoArr");
    if (stickers.isArray())
        for (const game::SaveValue& stage : stickers.asArray())
            if (stage.isArray())
                for (const game::SaveValue& sticker : stage.asArray()) points += sticker.asInt() == 100;
    return points;
}

/// What the file holds as it stands; 0 when it holds nothing that can be read.
int progressInFile(const std::string& path) {
    if (!fs::exists(path)) return 0;
    try {
        game::SqlConnection connection(path, game::SqlConnection::Mode::Read);
        SaveData data;
        for (const game::SqlRow& row : connection.run(game::SaveFile::selectAllSql(TABLE)))
            data[row.get("key").asString()] = game::SaveCodec::decode(row.get("value"), row.get("type").asString());
        return progressOf(data);
    } catch (const game::SqlError&) {
        return 0;
    }
}

/// Runs `work` in a process of its own, which ends with what it gives.
pid_t spawn(const std::function<int()>& work) {
    // Or the child would print again what is waiting to be printed.
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process != 0) return process;
    int status = 1;
    try {
        status = work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "savesweep: %s\n", error.what());
    }
    std::fflush(nullptr);
    _exit(status);
}

int waitFor(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return status;
}

/// Runs `job` for each index, so many at once, each in a process of its own.
void runJobs(int count, int atOnce, const std::function<int(int)>& job) {
    std::set<pid_t> running;
    for (int next = 0; next < count || !running.empty();) {
        while (next < count && static_cast<int>(running.size()) < atOnce) {
            const int index = next++;
            running.insert(spawn([&] { return job(index); }));
        }
        running.erase(wait(nullptr));
    }
}

/// Plays the case on the folder's save; true when it passed.
bool play(const playtest::Case& walkthrough, const std::string& folder,
          const std::function<void(playtest::Playthrough&)>& observe = {}) {
    playtest::RunOptions options{.observe = observe};
    options.host.storageDir = folder;
    std::ostringstream ignored;
    const auto failure = playtest::runCase(walkthrough, options, ignored);
    if (failure) std::fprintf(stderr, "savesweep: %s\n", failure->c_str());
    return !failure;
}

void copyFolder(const std::string& from, const std::string& to) {
    fs::create_directories(to);
    if (!from.empty()) fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::size_t countNamed(const std::string& folder, const std::string& part) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().find(part) != std::string::npos;
    return count;
}

bool isWhole(const std::string& path) {
    try {
        game::SqlConnection connection(path, game::SqlConnection::Mode::Read);
        connection.checkIntegrity();
        return true;
    } catch (const game::SqlError&) {
        return false;
    }
}

/// What the next start of the game found, and what it left.
struct Start {
    bool errorScreen = false;
    int progress = 0;
    bool liveWhole = false;
    bool backupWhole = false;
    std::size_t putAside = 0;  ///< Journals of other databases.
    std::size_t damaged = 0;   ///< Files given up as damaged.
    /// SQLite leaves a journal that it does not take for a hot one, such as an empty one, until the next write.
    bool journalLeft = false;
    bool foreignTable = false;  ///< The save holds a table that is not its own.
};

Start startAgain(const std::string& folder) {
    Start start;
    {
        playtest::Playthrough playthrough({.storageDir = folder});
        playthrough.start();
        start.progress = progressOf(playthrough.main().so->data);
        // Past the first scene change, which copies the backup.
        playthrough.tick(120);
        start.errorScreen = game::OneSQL::getInstance("k604")->isInError();
    }
    const std::string live = folder + "/" + LIVE;
    start.liveWhole = isWhole(live);
    start.backupWhole = !fs::exists(folder + "/" + BACKUP) || isWhole(folder + "/" + BACKUP);
    start.putAside = countNamed(folder, "FOREIGN");
    start.damaged = countNamed(folder, "DAMAGED");
    start.journalLeft = fs::exists(live + "-journal");
    try {
        start.foreignTable = !game::SqlConnection(live, game::SqlConnection::Mode::Read)
                                  .run("SELECT 1 FROM sqlite_master WHERE name = 'rows'")
                                  .empty();
    } catch (const game::SqlError&) {
    }
    return start;
}

/// Why the start after a kill was not a normal one; empty when it was.
std::string faultsAfterKill(const Start& start, int committed) {
    std::string faults;
    if (start.errorScreen) faults += " error screen;";
    if (start.progress < committed)
        faults += " progress " + std::to_string(start.progress) + " < " + std::to_string(committed) + ";";
    if (!start.liveWhole) faults += " live file not whole;";
    if (!start.backupWhole) faults += " backup not whole;";
    if (start.putAside) faults += " journal put aside;";
    if (start.damaged) faults += " file set aside as damaged;";
    return faults;
}

/// A result line that a job leaves for the sweep.
void leave(const std::string& file, const std::string& line) {
    std::ofstream(file) << line;
}

std::string readFile(const std::string& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// A save that the case leaves, in a folder of the work folder.
std::string makeSave(const std::string& work, const char* script) {
    const playtest::Case walkthrough = caseOf(script);
    const std::string folder = work + "/" + walkthrough.name;
    if (WEXITSTATUS(waitFor(spawn([&] { return play(walkthrough, folder) ? 0 : 1; }))) != 0)
        throw std::runtime_error("the save " + walkthrough.name + " could not be made");
    return folder;
}

std::string makeSaveAtTheTitle(const std::string& work) {
    return makeSave(work, AT_THE_TITLE);
}

/// The median of so many runs, in microseconds.
double medianUs(const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < 301; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
}

struct Scenario {
    const char* name;
    const char* script;
    bool fromTheTitle;
};

/// Sweeps one scenario; gives the number of kill points that were followed by a start that was not sound.
int sweepScenario(const Scenario& scenario, const std::string& work, const std::string& seed,
                  const SweepOptions& options, std::ostream& out) {
    const playtest::Case walkthrough = caseOf(scenario.script);
    const std::string base = work + "/" + scenario.name;
    const std::string from = scenario.fromTheTitle ? seed : "";

    // Once without a kill, to count the points and say what each is.
    const std::string logFile = base + ".points";
    const int played = WEXITSTATUS(waitFor(spawn([&] {
        const std::string folder = base + "/whole";
        copyFolder(from, folder);
        watch::start(folder, 0, logFile);
        return play(walkthrough, folder) ? 0 : 1;
    })));
    if (played != 0) throw std::runtime_error(std::string("the ") + scenario.name + " does not play through");
    std::vector<std::string> points;
    std::map<std::string, int> kinds;
    {
        std::istringstream log(readFile(logFile));
        for (std::string line; std::getline(log, line);) {
            points.push_back(line.substr(line.find(' ') + 1));
            ++kinds[points.back().substr(0, points.back().find(' '))];
        }
    }
    std::vector<int> killAt;
    for (int point = 1; point <= static_cast<int>(points.size()); point += options.every) killAt.push_back(point);

    runJobs(static_cast<int>(killAt.size()), options.jobs, [&](int index) {
        const int point = killAt[index];
        const std::string folder = base + "/" + std::to_string(point);
        copyFolder(from, folder);
        // The progress in the file at the end of the last whole tick before the kill.
        auto* committed = static_cast<int*>(
            mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        *committed = progressInFile(folder + "/" + LIVE);
        const int status = waitFor(spawn([&] {
            rt::Subscription afterTick;
            watch::start(folder, point);
            play(walkthrough, folder, [&](playtest::Playthrough& playthrough) {
                afterTick = playthrough.ticked.subscribe(
                    [&] { *committed = std::max(*committed, progressInFile(folder + "/" + LIVE)); });
            });
            return 0;
        }));
        std::string line = std::to_string(point) + " " + points[point - 1] + ":";
        if (!WIFSIGNALED(status)) {
            leave(base + "/" + std::to_string(point) + ".result", line + " the run was not killed there;\n");
            return 1;
        }
        const bool hadJournal = fs::exists(folder + "/" + LIVE + "-journal");
        const Start start = startAgain(folder);
        const std::string faults = faultsAfterKill(start, *committed);
        line += (faults.empty() ? " ok" : faults) + (hadJournal ? " (a journal was left)" : "") +
                (start.journalLeft ? " (SQLite kept it)" : "") + " progress " + std::to_string(*committed) +
                " -> " + std::to_string(start.progress) + "\n";
        leave(base + "/" + std::to_string(point) + ".result", line);
        fs::remove_all(folder);
        return faults.empty() ? 0 : 1;
    });

    int failed = 0;
    int journals = 0;
    int kept = 0;
    for (const int point : killAt) {
        const std::string line = readFile(base + "/" + std::to_string(point) + ".result");
        const bool ok = line.find(": ok") != std::string::npos;
        failed += !ok;
        journals += line.find("journal was left") != std::string::npos;
        kept += line.find("SQLite kept it") != std::string::npos;
        if (!ok || options.verbose) out << "  " << (ok ? "" : "FAIL ") << (line.empty() ? "no result\n" : line);
    }
    out << scenario.name << ": " << points.size() << " points (";
    for (auto kind = kinds.begin(); kind != kinds.end(); ++kind)
        out << (kind == kinds.begin() ? "" : ", ") << kind->second << " " << kind->first;
    out << "), killed at " << killAt.size() << "; " << journals << " kills left a journal (" << kept
        << " of them not hot, which SQLite keeps until the next write); " << failed << " unsound starts\n";
    return failed;
}

// Planted journals

/// A journal's header gives the sector size, which its first record follows, and the page size.
struct JournalShape {
    std::size_t records = 0;
    bool hasFirstPage = false;
};

JournalShape shapeOf(const std::string& journal) {
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < 4 && at + index < journal.size(); ++index)
            value = value << 8 | static_cast<unsigned char>(journal[at + index]);
        return value;
    };
    JournalShape shape;
    const std::uint32_t sector = number(20);
    const std::uint32_t pageSize = number(24);
    if (sector == 0 || pageSize == 0) return shape;
    for (std::size_t at = sector; at + 4 + pageSize + 4 <= journal.size(); at += pageSize + 8) {
        ++shape.records;
        shape.hasFirstPage = shape.hasFirstPage || number(at) == 1;
    }
    return shape;
}

struct Planted {
    std::string name;
    int pageSize;
    int changesFromSave;  ///< Its file's change counter less the save's.
    bool grows;           ///< The update makes every row longer, so that the file grows.
    bool truncated;
};

/// Another program's database of rows that fill some pages, committed until its change counter is `changes`,
/// and the journal of an update of every row that was cut short once it had spilled into the file.
std::string makeJournal(const std::string& folder, const Planted& planted, std::uint32_t changes) {
    const std::string path = folder + "/other.db";
    const int rows = 200 * std::max(1, planted.pageSize / 4096);
    std::string sql = "PRAGMA page_size = " + std::to_string(planted.pageSize) +
                      "; CREATE TABLE rows (a);"
                      "INSERT INTO rows WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                      std::to_string(rows) + ") SELECT randomblob(100) FROM n;";
    for (std::uint32_t commit = 3; commit <= changes; ++commit)
        sql += "PRAGMA user_version = " + std::to_string(commit) + ";";
    sql += std::string("PRAGMA cache_size = 1; BEGIN; UPDATE rows SET a = randomblob(") +
           (planted.grows ? "300" : "100") + ")";
    waitFor(spawn([&] {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return 1;
        std::raise(SIGKILL);
        return 1;
    }));
    std::string journal = readFile(path + "-journal");
    if (journal.empty()) throw std::runtime_error("no journal for " + planted.name);
    if (planted.truncated) journal.resize(journal.size() - planted.pageSize / 2);
    return journal;
}

std::uint32_t changeCounterOf(const std::string& path) {
    const std::string bytes = readFile(path);
    std::uint32_t value = 0;
    for (std::size_t index = 24; index < 28 && index < bytes.size(); ++index)
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    return value;
}

}  // namespace

void measureChecks(std::ostream& out) {
    const platform::TempDir work;
    for (const char* script : {AT_THE_TITLE, NEAR_THE_END}) {
        const std::string live = makeSave(work.path(), script) + "/" + LIVE;
        const auto pragma = [&](const char* check) {
            return medianUs([&] { game::SqlConnection(live, game::SqlConnection::Mode::Read).run(check); });
        };
        const double opened = medianUs([&] { game::SqlConnection(live, game::SqlConnection::Mode::Read).run("PRAGMA page_count"); });
        const double quick = pragma("PRAGMA quick_check");
        const double full = pragma("PRAGMA integrity_check");
        const double proved = medianUs([&] { game::SaveFile::isSound(live, TABLE); });
        char line[400];
        std::snprintf(line, sizeof line,
                      "%s: %zu bytes; opening %.0f us, with the quick check %.0f us, with the full one %.0f us "
                      "(%.0f us more); a whole proof with the full check and the seal %.0f us\n",
                      caseOf(script).name.c_str(), static_cast<std::size_t>(fs::file_size(live)), opened, quick,
                      full, full - quick, proved);
        out << line;
    }
}

bool sweepKills(const SweepOptions& options, std::ostream& out) {
    const platform::TempDir work;
    const std::string seed = makeSaveAtTheTitle(work.path());
    int failed = 0;
    for (const Scenario& scenario : {Scenario{"first-run", FIRST_RUN, false}, Scenario{"stage-play", STAGE_PLAY, true}})
        failed += sweepScenario(scenario, work.path(), seed, options, out);
    return failed == 0;
}

bool sweepJournals(const SweepOptions& options, std::ostream& out) {
    const platform::TempDir work;
    const std::string seed = makeSaveAtTheTitle(work.path());
    const std::uint32_t changes = changeCounterOf(seed + "/" + LIVE);
    const int progress = progressInFile(seed + "/" + LIVE);
    std::vector<Planted> table;
    for (int nearby = -2; nearby <= 2; ++nearby)
        table.push_back({"counter C" + (nearby ? (nearby > 0 ? "+" : "") + std::to_string(nearby) : std::string()),
                         4096, nearby, true, false});
    for (const int pageSize : {1024, 2048, 8192, 16384, 32768, 65536})
        table.push_back({"page size " + std::to_string(pageSize), pageSize, 0, true, false});
    table.push_back({"truncated", 4096, 0, true, true});
    table.push_back({"no page-1 record", 4096, 0, false, false});

    runJobs(static_cast<int>(table.size()), options.jobs, [&](int index) {
        const Planted& planted = table[index];
        const std::string folder = work.path() + "/" + std::to_string(index);
        copyFolder(seed, folder);
        const std::string journal = makeJournal(folder, planted, changes + planted.changesFromSave);
        fs::remove(folder + "/other.db");
        fs::remove(folder + "/other.db-journal");
        std::ofstream(folder + "/" + LIVE + "-journal", std::ios::binary) << journal;
        const Start start = startAgain(folder);
        const JournalShape shape = shapeOf(journal);
        std::string faults;
        if (start.errorScreen) faults += " error screen;";
        if (start.progress != progress) faults += " progress " + std::to_string(start.progress) + ";";
        if (!start.liveWhole) faults += " live file not whole;";
        if (start.foreignTable) faults += " played back;";
        if (start.putAside != 1 || start.journalLeft) faults += " not put aside;";
        leave(folder + ".result", std::string(faults.empty() ? "ok" : "FAIL") + " " + planted.name + ": " +
                                      std::to_string(journal.size()) + " bytes, " +
                                      std::to_string(shape.records) + " records, page 1 " +
                                      (shape.hasFirstPage ? "in it" : "not in it") + faults + "\n");
        return faults.empty() ? 0 : 1;
    });
    int failed = 0;
    for (std::size_t index = 0; index < table.size(); ++index) {
        const std::string line = readFile(work.path() + "/" + std::to_string(index) + ".result");
        const bool ok = line.starts_with("ok");
        failed += !ok;
        if (!ok || options.verbose) out << "  " << (line.empty() ? "FAIL no result\n" : line);
    }
    out << "journals: " << table.size() << " planted beside a save whose change counter is C = " << changes << ", "
        << failed << " played back or mishandled\n";
    return failed == 0;
}

}  // namespace savesweep
