#pragma once

#include "game/system/SaveData/SqlConnection.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace game {

class DbErrorScreen;

/// The connections under the save store, and its files: the live one, a backup that it is restored from,
/// and the master that ships with the game. Any database failure shows the error screen and freezes the
/// store for the rest of the run, so that nothing makes it worse.
class OneSQL {
public:
    /// The SQL that a flush runs for each changed key; each text is prepared once on the write connection.
    struct FlushStatements {
        std::string flushInsStmt;
        std::string flushUpdStmt;
        std::string flushDelStmt;
    };

    /// The one of this run; only the first call's arguments count. It lives as long as somebody holds it.
    static std::shared_ptr<OneSQL> getInstance(const std::string& appPrefix,
                                               const std::vector<std::string>& copyTables = {},
                                               const std::string& SD_PATH = "");

    OneSQL(const std::string& appPrefix, const std::vector<std::string>& copyTables,
           const std::string& SD_PATH);
    ~OneSQL();

    void _open();
    void _close();
    bool isWritable() const { return connIns.has_value(); }
    bool isInError() const { return openErrFlg != OpenError::None; }

    /// Copies the live file to the backup if it was written to since the last copy.
    void backupEXE();
    /// Copies it in any case. When true, the backup holds every committed write.
    [[nodiscard]] bool forceBackup();

    /// Writes how `data` differs from `dataLast` in one transaction, then brings `dataLast` up to date.
    void flush(SaveData& data, SaveData& dataLast, const FlushStatements& statements);

    void execute(const std::string& sql, const SqlParams& param = {}) { execute_in(connIns, sql, param); }
    void selectAction(const std::string& sql, const SqlParams& param = {}) { execute_in(conn, sql, param); }
    void selectActionMaster(const std::string& sql, const SqlParams& param = {}) {
        execute_in(connMaster, sql, param);
    }
    std::optional<SqlRow> fetchRow();
    int getResultLength() const { return isInError() ? 0 : static_cast<int>(resultRows.size()); }

    void insertAction(const std::string& table, const SqlColumns& columns);
    void updateAction(const std::string& table, const SqlColumns& columns, const std::string& where,
                      const SqlParams& whereParam = {});
    void deleteAction(const std::string& table, const std::string& where, const SqlParams& whereParam = {});

    std::int64_t getDBSize() const;
    std::int64_t getSpaceSIze() const;
    const std::string& getUserDB_PATH() const { return dbFile; }
    const std::string& getbackupDB_PATH() const { return dbFileBackup; }
    const std::string& getMsterDB_PATH() const { return dbMster; }

    /// The table whose presence makes a file a save.
    const std::string saveTable;
    /// The live file's folder.
    const std::string dbFolder;
    const std::string dbFile;
    const std::string dbFileBackup;
    /// Where a received save waits to be checked.
    const std::string dbFileTmp;
    const std::string dbMster;

private:
    /// The first three are the codes on the error screen.
    enum class OpenError { None, Read, Write, Master, ScreenShown };
    using Connection = std::optional<SqlConnection>;

    bool checkStorage(bool onCard);
    /// The live file between two commits, read under a read lock; none in error or when it cannot be read.
    std::optional<std::string> liveBytes();
    void openConnections();
    void closeConnections();
    void openOrFail(Connection& connection, const std::string& path, SqlConnection::Mode mode,
                    OpenError failure);
    bool hasSaveTable();
    bool isBackupAsNewAsLive() const;
    bool restoreBackup();
    void restoreOnRequest();
    void startAgain();
    void showOpenError();
    void copySchema(const std::vector<std::string>& tables);

    void execute_in(Connection& connection, const std::string& sql, const SqlParams& param);
    void change(const std::string& sql, const SqlParams& param);
    void showSqlError(const SqlError& error);
    void disp_err_pop(const std::string& message, const std::string& buttonWord = "",
                      std::function<void()> action = {});

    Connection connIns;  ///< Writes the live file.
    Connection conn;     ///< Reads the live file.
    Connection connMaster;
    OpenError openErrFlg = OpenError::None;
    bool backUpupdFlg = false;  ///< Written to since the last backup copy.
    bool autoRekabari = false;  ///< The automatic restore was tried.
    bool backFlg = false;       ///< The restore button, or the one that starts again, was pressed.
    bool isBusy = false;        ///< The live file could not be opened because another program held it.
    std::vector<SqlRow> resultRows;
    std::size_t fetchCnt = 0;
    rt::Ref<DbErrorScreen> errorScreen;
};

}  // namespace game
