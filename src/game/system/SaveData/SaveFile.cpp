#include "game/system/SaveData/SaveFile.h"

#include "game/system/SaveData/SaveKeys.h"
#include "game/system/SaveData/SqlConnection.h"
#include "runtime/Player.h"
#include "runtime/host/Files.h"

namespace game::SaveFile {
namespace {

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

bool checkHoldsSave(SqlConnection& connection, const std::string& table) {
    connection.checkIntegrity();
    if (!connection.hasTable(table)) return false;
    connection.run(selectAllSql(table));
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

bool moveOver(const std::string& from, const std::string& to) {
    rt::Files& files = rt::host().files;
    // A journal left by the old file would be played back into the new one.
    return files.remove(to + "-journal") && files.rename(from, to);
}

bool copyOver(const std::string& from, const std::string& to, const std::string& table) {
    rt::Files& files = rt::host().files;
    const std::string sibling = to + ".new";
    const auto bytes = files.read(from);
    if (bytes && files.write(sibling, *bytes) && isSound(sibling, table) && moveOver(sibling, to))
        return true;
    files.remove(sibling);
    return false;
}

}  // namespace game::SaveFile
