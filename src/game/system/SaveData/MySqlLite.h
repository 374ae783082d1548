#pragma once

#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/SaveData/OneSQL.h"

namespace game {

class SaveTransfer;

/// The save store over a key/value table in a SQLite file.
class MySqlLite : public BaseSharedObject {
public:
    /// Opens the store of the prefix, or gives the one that is open already.
    static std::shared_ptr<MySqlLite> getLocal(const std::string& appPrefix,
                                               const std::vector<std::string>& copyTables = {},
                                               const std::string& SD_PATH = "");
    /// A store that is open, or null.
    static std::shared_ptr<MySqlLite> getInstance();

    MySqlLite(std::string appPrefix, std::shared_ptr<OneSQL> oneSQL);
    ~MySqlLite() override;

    bool flush() override;
    void backupEXE() override;

    void sendSaveData(SendCallback res_func) override;
    void sendSaveCan(const std::string& savekey, const std::string& rand_id, DoneCallback res_func) override;
    void getSaveData(const std::string& savekey, const std::string& rand_id, DoneCallback res_func) override;

    void selectAction(const std::string& sql, const SqlParams& param = {}) override;
    void selectActionMaster(const std::string& sql, const SqlParams& param = {}) override;
    void execute(const std::string& sql, const SqlParams& param = {}) override;
    std::optional<SqlRow> fetchRow() override;
    int getResultLength() const override;
    void insertAction(const std::string& table, const SqlColumns& columns) override;
    void updateAction(const std::string& table, const SqlColumns& columns, const std::string& where,
                      const SqlParams& param = {}) override;
    void deleteAction(const std::string& table, const std::string& where,
                      const SqlParams& param = {}) override;
    std::optional<SqlExpression> getNow() const override;
    std::optional<SqlExpression> getTime() const override;

    std::int64_t getDBSize() const;
    std::int64_t getSpaceSIze() const;
    std::string getUserDB_PATH() const;
    std::string getbackupDB_PATH() const;
    std::string getMsterDB_PATH() const;
    void _open();
    void _close();

private:
    SaveTransfer& transfer();

    std::string appPrefix;
    OneSQL::FlushStatements flushStatements;
    /// Every value as it was last written or read.
    SaveData dataLast;
    std::shared_ptr<OneSQL> oneSQL;
    /// Made on first use.
    std::unique_ptr<SaveTransfer> saveTransfer;
};

}  // namespace game
