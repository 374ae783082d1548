#include "game/system/SaveData/OneSQL.h"

#include "corvale/core/Log.h"
#include "corvale/utility/Device.h"
#include "corvale/utility/Str.h"
#include "game/Main.h"
#include "game/system/SaveData/SaveCodec.h"
#include "game/system/SaveData/SaveFile.h"
#include "game/system/Screens/DbErrorScreen.h"
#include "game/system/Screens/DbMessages.h"
#include "runtime/Player.h"
#include "runtime/host/Files.h"

#include <array>
#include <utility>

namespace game {
namespace {

using corvale::Device;
using corvale::Str;
using Mode = SqlConnection::Mode;

constexpr std::int64_t FREE_BYTES_NEEDED = 50'000'000;

rt::Files& files() {
    return rt::host().files;
}

bool usesCard(const std::string& cardFolder) {
    return !cardFolder.empty() && Device::isAndroid();
}

/// When the file was last changed, in local time; absent when there is no such file.
std::optional<std::string> dateTextOf(const std::string& path) {
    const auto modifiedMs = files().modifiedMs(path);
    if (!modifiedMs) return std::nullopt;
    constexpr std::array<std::pair<const char*, const char*>, 6> FIELDS{
        {{"yyyy", "年"}, {"MM", "月"}, {"dd", "日 "}, {"HH", "時"}, {"mm", "分"}, {"ss", "秒"}}};
    const corvale::Date date{std::chrono::milliseconds(*modifiedMs)};
    std::string text;
    for (const auto& [pattern, unit] : FIELDS) {
        text += std::to_string(std::stoi(Str::dateFormat(date, pattern))) + unit;
    }
    return text;
}

/// What stands for the value in a statement; a plain value is added to `bound`.
std::string placeholder(const std::variant<SaveValue, SqlExpression>& value, SqlParams& bound) {
    if (const auto* expression = std::get_if<SqlExpression>(&value)) return expression->sql;
    bound.push_back(std::get<SaveValue>(value));
    return "?";
}

/// Runs the statement that brings the key's row from `last` to `value`; false when none is needed.
bool writeRow(SqlConnection& connection, const OneSQL::FlushStatements& statements, const std::string& key,
              SaveValue& value, const SaveValue& last) {
    if (value.isNull()) {
        // Merely looking a key up with [] leaves a missing value behind.
        if (value.isMissing() && last.isNull()) return false;
        connection.runPrepared(statements.flushDelStmt, {key});
        return true;
    }
    const SaveCodec::Encoded row = SaveCodec::encode(value);
    if (last.isNull()) {
        connection.runPrepared(statements.flushInsStmt, {key, row.value, row.type});
        return true;
    }
    if (value.looselyEquals(last)) return false;
    connection.runPrepared(statements.flushUpdStmt, {row.value, row.type, key});
    return true;
}

std::string unlessPresent(std::string sql, const std::string& command) {
    return sql.starts_with(command) ? sql.insert(command.size(), " IF NOT EXISTS") : sql;
}

}  // namespace

std::shared_ptr<OneSQL> OneSQL::getInstance(const std::string& appPrefix,
                                            const std::vector<std::string>& copyTables,
                                            const std::string& SD_PATH) {
    static std::weak_ptr<OneSQL> instance;
    auto held = instance.lock();
    if (!held) instance = held = std::make_shared<OneSQL>(appPrefix, copyTables, SD_PATH);
    return held;
}

OneSQL::OneSQL(const std::string& appPrefix, const std::vector<std::string>& copyTables,
               const std::string& SD_PATH)
    : saveTable(SaveFile::tableName(appPrefix)),
      dbFolder(usesCard(SD_PATH) ? SD_PATH : files().storageDir()),
      dbFile(dbFolder + "/" + appPrefix + "DB.db"),
      dbFileBackup(files().storagePath(appPrefix + "DB_BACKUP.db")),
      dbFileTmp(dbFile + "tmp"),
      dbMster(files().assetPath(appPrefix + "DB_Master.db")) {
    if (!checkStorage(usesCard(SD_PATH))) return;
    _open();
    execute(SaveFile::createTableSql(saveTable));
    execute(SaveFile::createSealTableSql(saveTable));
    copySchema(copyTables);
    const bool firstFLg = !files().exists(dbFileBackup);
    // A run may end between a write and the scene change that would have copied it, and the next run may
    // write nothing: the backup is due until it holds what the live file holds.
    backUpupdFlg = firstFLg || liveBytes() != files().read(dbFileBackup);
    backupEXE();
}

OneSQL::~OneSQL() {
    if (errorScreen) errorScreen->dispose();
}

// Opening and recovery

bool OneSQL::checkStorage(bool onCard) {
    const auto backupDate = dateTextOf(dbFileBackup);
    if (onCard && backupDate && !files().exists(dbFile)) {
        disp_err_pop(DbMessages::cardEmpty(*backupDate), DbMessages::COPY_TO_CARD_BUTTON,
                     [this] { restoreOnRequest(); });
    } else if (getSpaceSIze() < FREE_BYTES_NEEDED) {
        disp_err_pop(DbMessages::lowSpace(getSpaceSIze()));
    } else if (!files().exists(dbMster) && !Device::isWindows()) {
        disp_err_pop(DbMessages::MASTER_MISSING);
    }
    return !isInError();
}

void OneSQL::_open() {
    if (isInError()) return;
    openConnections();

    const bool isDamaged = openErrFlg == OpenError::Read || openErrFlg == OpenError::Write;
    // SQLite takes a deleted or emptied file for a new one, whose backup would then replace the good one.
    const bool isLost =
        !isInError() && !isBusy && !hasSaveTable() && SaveFile::isSound(dbFileBackup, saveTable);
    // A file that another program holds may be perfectly sound: it is neither replaced nor offered for it.
    if (isBusy) return disp_err_pop(DbMessages::SAVE_IN_USE);
    // A damaged file that is newer than its backup holds more, so giving it up is left to the player.
    if ((isLost || (isDamaged && isBackupAsNewAsLive())) && !std::exchange(autoRekabari, true)) {
        if (restoreBackup()) {
            openErrFlg = OpenError::None;
            openConnections();
        } else if (isLost) {
            openErrFlg = OpenError::Write;
        }
    }
    if (isInError()) showOpenError();
}

void OneSQL::_close() {
    if (!isInError()) closeConnections();
}

void OneSQL::openConnections() {
    if (!connIns && SaveFile::setAsideForeignJournal(dbFile, saveTable)) {
        corvale::Log::logWarning("OneSQL", "A journal of another save beside " + dbFile + " was put aside.");
    }
    // The write connection goes first: only it can roll back what a kill has left half written.
    openOrFail(connIns, dbFile, Mode::Create, OpenError::Write);
    openOrFail(conn, dbFile, Mode::Read, OpenError::Read);
    openOrFail(connMaster, dbMster, Device::isWindows() ? Mode::Create : Mode::Read, OpenError::Master);
}

void OneSQL::openOrFail(Connection& connection, const std::string& path, Mode mode, OpenError failure) {
    if (connection) return;
    try {
        // SQLite opens anything; it is reading that tells.
        SaveFile::checkHoldsSave(connection.emplace(path, mode), saveTable);
    } catch (const SqlError& error) {
        connection.reset();
        openErrFlg = failure;
        isBusy = isBusy || error.isBusy();
    }
}

bool OneSQL::hasSaveTable() {
    try {
        return connIns->hasTable(saveTable);
    } catch (const SqlError& error) {
        isBusy = error.isBusy();
        openErrFlg = OpenError::Write;
        return true;
    }
}

void OneSQL::closeConnections() {
    connIns.reset();
    conn.reset();
    connMaster.reset();
}

bool OneSQL::isBackupAsNewAsLive() const {
    const auto liveMs = files().modifiedMs(dbFile);
    const auto backupMs = files().modifiedMs(dbFileBackup);
    return liveMs && backupMs && *liveMs <= *backupMs;
}

bool OneSQL::restoreBackup() {
    closeConnections();
    if (SaveFile::isLockedElsewhere(dbFile) || !SaveFile::copyOver(dbFileBackup, dbFile, saveTable))
        return false;
    backUpupdFlg = false;
    return true;
}

/// The store stays frozen, so that this run's empty data cannot overwrite the restored file.
void OneSQL::restoreOnRequest() {
    if (std::exchange(backFlg, true)) return;
    disp_err_pop(restoreBackup() ? DbMessages::RESTORED : DbMessages::NOT_RESTORED);
}

void OneSQL::showOpenError() {
    const int code = static_cast<int>(openErrFlg);
    if (openErrFlg == OpenError::Master) return disp_err_pop(DbMessages::masterUnreadable(code));
    if (!SaveFile::isSound(dbFileBackup, saveTable)) {
        return disp_err_pop(DbMessages::saveUnreadable(code, std::nullopt) + DbMessages::START_AGAIN,
                            DbMessages::START_AGAIN_BUTTON, [this] { startAgain(); });
    }
    disp_err_pop(DbMessages::saveUnreadable(code, dateTextOf(dbFileBackup)), DbMessages::USE_BACKUP_BUTTON,
                 [this] { restoreOnRequest(); });
}

/// Neither file is deleted: what they hold may yet be saved by hand.
void OneSQL::startAgain() {
    if (std::exchange(backFlg, true)) return;
    closeConnections();
    const bool setAside =
        SaveFile::setAside(dbFile, "DAMAGED") && SaveFile::setAside(dbFileBackup, "DAMAGED");
    if (!setAside) corvale::Log::logError("OneSQL", "The damaged save could not be put aside.");
    disp_err_pop(setAside ? DbMessages::STARTED_AGAIN : DbMessages::NOT_STARTED_AGAIN);
}

void OneSQL::copySchema(const std::vector<std::string>& tables) {
    const auto definitions = [this](const char* type, const std::string& table) {
        selectActionMaster("SELECT sql FROM sqlite_master WHERE type = ? AND tbl_name = ? AND sql NOT NULL",
                           {type, table});
        return std::exchange(resultRows, {});
    };
    for (const std::string& table : tables) {
        for (const SqlRow& row : definitions("table", table)) {
            execute(unlessPresent(row.get("sql").asString(), "CREATE TABLE"));
        }
        for (const SqlRow& row : definitions("index", table)) {
            try {
                if (!isInError()) connIns->run(unlessPresent(row.get("sql").asString(), "CREATE INDEX"));
            } catch (const SqlError&) {
                // The table works without its index.
            }
        }
    }
}

// Backup

void OneSQL::backupEXE() {
    // A copy that fails stays due, and the next scene change tries again.
    if (backUpupdFlg) backUpupdFlg = !forceBackup();
}

bool OneSQL::forceBackup() {
    const auto bytes = liveBytes();
    if (!bytes || !SaveFile::placeOver(*bytes, dbFileBackup, saveTable)) return false;
    backUpupdFlg = false;
    return true;
}

/// Between statements a file with a rollback journal is complete, so the connections can stay open. A read
/// lock keeps other programs from writing to it while it is read.
std::optional<std::string> OneSQL::liveBytes() {
    if (isInError() || !conn) return std::nullopt;
    std::optional<std::string> bytes;
    try {
        conn->run("BEGIN");
        conn->run("SELECT 1 FROM sqlite_master LIMIT 1");
        bytes = conn->fileBytes();
    } catch (const SqlError&) {
    }
    conn->rollback();
    return bytes;
}

// Statements

void OneSQL::flush(SaveData& data, SaveData& dataLast, const FlushStatements& statements) {
    if (isInError() || !connIns) return;
    std::vector<std::string> writtenKeys;
    try {
        // Immediate, so that the change counter stays as read until the commit.
        connIns->runPrepared("BEGIN IMMEDIATE", {});
        const std::uint32_t changes = connIns->changeCounter();
        for (const auto& [key, value] : data) {
            if (writeRow(*connIns, statements, key, data[key], dataLast.get(key))) writtenKeys.push_back(key);
        }
        if (!writtenKeys.empty()) SaveFile::seal(*connIns, saveTable, changes);
        connIns->runPrepared("COMMIT", {});
    } catch (const SqlError& error) {
        connIns->rollback();
        // The changes stay due, and the next flush writes them.
        if (error.isBusy())
            return corvale::Log::logWarning("OneSQL",
                                            "Another program holds the save: " + std::string(error.what()));
        return disp_err_pop(DbMessages::writeFailed(getSpaceSIze()));
    }
    for (const std::string& key : writtenKeys) dataLast[key] = data.get(key);
    backUpupdFlg = backUpupdFlg || !writtenKeys.empty();
}

void OneSQL::execute_in(Connection& connection, const std::string& sql, const SqlParams& param) {
    if (isInError()) return;
    try {
        if (!connection) throw SqlError::closed();
        std::vector<SqlRow> rows = connection->run(sql, param);
        // A write leaves the rows of the last select to be fetched.
        if (rows.empty() && &connection == &connIns) return;
        resultRows = std::move(rows);
        fetchCnt = 0;
    } catch (const SqlError& error) {
        showSqlError(error);
    }
}

std::optional<SqlRow> OneSQL::fetchRow() {
    if (isInError() || fetchCnt >= resultRows.size()) return std::nullopt;
    return resultRows[fetchCnt++];
}

void OneSQL::insertAction(const std::string& table, const SqlColumns& columns) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    SqlParams bound;
    for (const auto& [name, value] : columns) {
        names.push_back(name);
        values.push_back(placeholder(value, bound));
    }
    change(
        "INSERT INTO " + table + " (" + Str::join(names, ", ") + ") VALUES (" + Str::join(values, ", ") + ")",
        bound);
}

void OneSQL::updateAction(const std::string& table, const SqlColumns& columns, const std::string& where,
                          const SqlParams& whereParam) {
    std::vector<std::string> assignments;
    SqlParams bound;
    for (const auto& [name, value] : columns) assignments.push_back(name + " = " + placeholder(value, bound));
    bound.insert(bound.end(), whereParam.begin(), whereParam.end());
    change("UPDATE " + table + " SET " + Str::join(assignments, ", ") + " WHERE " + where, bound);
}

void OneSQL::deleteAction(const std::string& table, const std::string& where, const SqlParams& whereParam) {
    change("DELETE FROM " + table + " WHERE " + where, whereParam);
}

/// A single statement is a transaction of its own.
void OneSQL::change(const std::string& sql, const SqlParams& param) {
    execute(sql, param);
    backUpupdFlg = true;
}

std::int64_t OneSQL::getDBSize() const {
    return static_cast<std::int64_t>(files().size(dbFile).value_or(0));
}

std::int64_t OneSQL::getSpaceSIze() const {
    return static_cast<std::int64_t>(files().freeSpace(dbFolder));
}

// The error screen

void OneSQL::showSqlError(const SqlError& error) {
    disp_err_pop(error.isWriteFailure() ? DbMessages::writeFailed(getSpaceSIze())
                                        : DbMessages::sqlFailed(error));
}

void OneSQL::disp_err_pop(const std::string& message, const std::string& buttonWord,
                          std::function<void()> action) {
    openErrFlg = OpenError::ScreenShown;
    Main* main = Main::getInstance();
    if (!main) return;
    if (!errorScreen) errorScreen = rt::make<DbErrorScreen>(*main);
    errorScreen->showMessage(message, buttonWord, std::move(action));
}

}  // namespace game
