#include "game/system/SaveData/SaveFile.h"

#include "corvale/utility/TimeUtil.h"
#include "game/system/SaveData/SaveKeys.h"
#include "game/system/SaveData/SqlConnection.h"
#include "runtime/Player.h"
#include "runtime/host/Files.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

namespace game::SaveFile {
namespace {

constexpr const char* JOURNAL = "-journal";
/// Where a journal is tried out before it may touch the file.
constexpr const char* TRIAL = ".trial";

std::string sealTable(const std::string& table) {
    return table + "_seal";
}

/// FNV-1a, mixed at the end so that every bit of the text reaches every bit of the sum.
std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    hash = (hash ^ hash >> 30) * 0xbf58476d1ce4e5b9ULL;
    hash = (hash ^ hash >> 27) * 0x94d049bb133111ebULL;
    return hash ^ hash >> 31;
}

/// Added up, so that the order of the rows does not count.
std::string sumOf(SqlConnection& connection, const std::string& table) {
    std::uint64_t sum = 0;
    std::string text;
    connection.scan(selectAllSql(table), [&](std::span<const std::optional<std::string_view>> columns) {
        text.clear();
        for (const auto& column : columns) {
            text += column ? '\2' : '\1';
            if (column) text.append(*column) += '\0';
        }
        sum += hashOf(text);
    });
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(sum));
    return digits;
}

/// Throws when the seal is there, was written by the last commit, and does not fit the rows.
void checkSeal(SqlConnection& connection, const std::string& table) {
    // Reading every row also proves that the table can be read.
    const std::string sum = sumOf(connection, table);
    if (!connection.hasTable(sealTable(table))) return;
    const std::vector<SqlRow> seals = connection.run("SELECT sum, changes FROM " + sealTable(table));
    if (seals.size() != 1 || seals[0].get("changes").asInt64() != connection.changeCounter()) return;
    if (seals[0].get("sum").asString() != sum) {
        throw SqlError(SQLITE_CORRUPT, "a stored value has changed since it was written");
    }
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < 4; ++index)
        number = number << 8 | static_cast<unsigned char>(bytes[at + index]);
    return number;
}

/// 0 for a file too short to have a header: a new one, not yet written.
std::uint32_t changeCounterOf(std::string_view database) {
    constexpr std::size_t CHANGE_COUNTER_OFFSET = 24;
    return database.size() < CHANGE_COUNTER_OFFSET + 4 ? 0 : bigEndian(database, CHANGE_COUNTER_OFFSET);
}

/// What SQLite makes of a database when it plays a journal back into it.
struct PlayedBack {
    std::string bytes;
    /// A whole database that is empty or holds the save.
    bool isWhole = false;
};

/// Tried on a copy, where nothing is lost.
std::optional<PlayedBack> playBackOnCopy(const std::string& path, const std::string& table,
                                         const std::string& journal, const std::string& database) {
    rt::Files& files = rt::host().files;
    const std::string trial = path + TRIAL;
    std::optional<PlayedBack> result;
    if (files.write(trial, database) && files.write(trial + JOURNAL, journal)) {
        bool isWhole = false;
        try {
            SqlConnection connection(trial, SqlConnection::Mode::Create);
            // Its first read plays the journal back.
            const bool holdsSave = checkHoldsSave(connection, table);
            // As a new save's first commit leaves it, undone.
            const auto bytes = connection.fileBytes();
            isWhole = holdsSave || (bytes && bytes->empty());
        } catch (const SqlError&) {
        }
        if (const auto bytes = files.read(trial)) result = PlayedBack{*bytes, isWhole};
    }
    files.remove(trial + JOURNAL);
    files.remove(trial);
    return result;
}

/// Whether the journal is the database's own, so that playing it back gives the file as it stood at its
/// last commit. SQLite itself plays back any journal that bears the file's name.
bool isOwnJournal(const std::string& path, const std::string& table, const std::string& journal,
                  const std::string& database) {
    const auto result = playBackOnCopy(path, table, journal, database);
    if (!result) return false;
    // Such as a journal whose header was never finished, or one that cuts the file back to the size it has.
    if (result->bytes == database) return true;
    if (!result->isWhole) return false;
    // Undone, a transaction gives back the counter that its commit raises: the file shows that one if
    // the kill came after its first page was written, else the one before. A new file's first transaction
    // undone leaves it empty, with no counter at all.
    const std::uint32_t before = changeCounterOf(result->bytes);
    const std::uint32_t now = changeCounterOf(database);
    return now == before || now == before + 1;
}

/// "…/k604DB.db" as "…/k604DB_DAMAGED_20250401_090507.db", or with a number added if that is taken.
std::string asideName(const std::string& path, const std::string& what) {
    const std::size_t dot = path.rfind('.');
    const std::string stem = path.substr(0, dot) + "_" + what + "_" +
                             corvale::TimeUtil::format(corvale::TimeUtil::now(), "yyyyMMdd_HHmmss");
    const std::string extension = dot == std::string::npos ? "" : path.substr(dot);
    std::string name = stem + extension;
    for (int number = 2; rt::host().files.exists(name) || rt::host().files.exists(name + JOURNAL); ++number)
        name = stem + "_" + std::to_string(number) + extension;
    return name;
}

/// False also when the file cannot be opened or the test fails to run.
template <class Test>
bool passes(const std::string& path, Test test) {
    try {
        SqlConnection connection(path, SqlConnection::Mode::Read);
        return test(connection);
    } catch (const SqlError&) {
        return false;
    }
}

/// Such a file keeps its latest changes in a second one, which a copy would leave behind.
bool usesWriteAheadLog(const std::string& path) {
    constexpr std::size_t FORMAT_VERSIONS_OFFSET = 18;
    constexpr std::string_view ROLLBACK_JOURNAL_VERSIONS = "\1\1";
    const std::string bytes = rt::host().files.read(path).value_or("");
    return bytes.size() > FORMAT_VERSIONS_OFFSET &&
           !std::string_view(bytes).substr(FORMAT_VERSIONS_OFFSET).starts_with(ROLLBACK_JOURNAL_VERSIONS);
}

bool hasSaveColumns(SqlConnection& connection, const std::string& table) {
    std::string columns;
    for (const SqlRow& column : connection.run("PRAGMA table_xinfo(" + table + ")")) {
        columns += column.get("name").asString() + (column.get("pk").asBool() ? "* " : " ");
    }
    return columns == "key* value type ";
}

}  // namespace

std::string tableName(const std::string& appPrefix) {
    return "etc_data_" + appPrefix;
}

std::string createTableSql(const std::string& table) {
    return "CREATE TABLE IF NOT EXISTS " + table +
           " (key TEXT NOT NULL, value TEXT, type TEXT, PRIMARY KEY (key ASC))";
}

std::string selectAllSql(const std::string& table) {
    return "SELECT key, value, type FROM " + table;
}

std::string createSealTableSql(const std::string& table) {
    return "CREATE TABLE IF NOT EXISTS " + sealTable(table) +
           " (sum TEXT NOT NULL, changes INTEGER NOT NULL)";
}

void seal(SqlConnection& connection, const std::string& table, std::uint32_t changesBefore) {
    const std::string sum = sumOf(connection, table);
    connection.runPrepared(createSealTableSql(table), {});
    connection.runPrepared("DELETE FROM " + sealTable(table), {});
    connection.runPrepared("INSERT INTO " + sealTable(table) + " (sum, changes) VALUES (?, ?)",
                           {sum, static_cast<std::uint32_t>(changesBefore + 1)});
}

bool checkHoldsSave(SqlConnection& connection, const std::string& table) {
    connection.checkIntegrity();
    if (!connection.hasTable(table)) return false;
    // In one transaction, so that no other writer can commit between the rows and the seal.
    connection.run("BEGIN");
    try {
        checkSeal(connection, table);
    } catch (const SqlError&) {
        connection.rollback();
        throw;
    }
    connection.rollback();
    return true;
}

bool isSound(const std::string& path, const std::string& table) {
    return passes(path, [&](SqlConnection& connection) { return checkHoldsSave(connection, table); });
}

bool isImportable(const std::string& path, const std::string& table, const std::string& savekey) {
    return !usesWriteAheadLog(path) && passes(path, [&](SqlConnection& connection) {
        // Views and triggers would run a stranger's SQL whenever the store reads or writes.
        return connection.run("SELECT 1 FROM sqlite_master WHERE type NOT IN ('table', 'index')").empty() &&
               checkHoldsSave(connection, table) && hasSaveColumns(connection, table) &&
               !connection
                    .run(selectAllSql(table) + " WHERE key = ? AND value = ?",
                         {SaveKeys::TRANSFER_SAVEKEY, savekey})
                    .empty();
    });
}

/// Only while no connection of this process holds a lock: closing the descriptor here would drop it.
bool isLockedElsewhere(const std::string& path) {
    // Where SQLite's locks lie: the pending byte at 1 GiB, the reserved byte after it, then the shared range.
    constexpr off_t LOCK_BYTES = 0x40000000;
    constexpr off_t LOCK_RANGE = 512 + 2;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = LOCK_BYTES;
    lock.l_len = LOCK_RANGE;
    const bool locked = ::fcntl(file, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(file);
    return locked;
}

bool setAsideForeignJournal(const std::string& path, const std::string& table) {
    rt::Files& files = rt::host().files;
    const std::string journal = path + JOURNAL;
    // A journal in use belongs to a transaction that is still running.
    if (!files.exists(journal) || isLockedElsewhere(path)) return false;
    const auto journalBytes = files.read(journal);
    const auto database = files.read(path);
    if (!journalBytes || !database || isOwnJournal(path, table, *journalBytes, *database)) return false;
    return files.rename(journal, asideName(path, "FOREIGN") + JOURNAL);
}

bool setAside(const std::string& path, const std::string& what) {
    rt::Files& files = rt::host().files;
    if (!files.exists(path) && !files.exists(path + JOURNAL)) return true;
    const std::string name = asideName(path, what);
    // The journal keeps to its file, where it may yet be played back.
    if (files.exists(path + JOURNAL) && !files.rename(path + JOURNAL, name + JOURNAL)) return false;
    return !files.exists(path) || files.rename(path, name);
}

bool moveOver(const std::string& from, const std::string& to) {
    rt::Files& files = rt::host().files;
    // A journal left by the old file would be played back into the new one.
    return files.remove(to + "-journal") && files.rename(from, to);
}

bool copyOver(const std::string& from, const std::string& to, const std::string& table) {
    const auto bytes = rt::host().files.read(from);
    return bytes && placeOver(*bytes, to, table);
}

bool placeOver(const std::string& bytes, const std::string& to, const std::string& table) {
    rt::Files& files = rt::host().files;
    const std::string sibling = to + ".new";
    if (files.write(sibling, bytes) && isSound(sibling, table) && moveOver(sibling, to)) return true;
    files.remove(sibling);
    return false;
}

}  // namespace game::SaveFile
