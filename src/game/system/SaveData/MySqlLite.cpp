#include "game/system/SaveData/MySqlLite.h"

#include "game/system/SaveData/SaveCodec.h"
#include "game/system/SaveData/SaveFile.h"
#include "game/system/SaveData/SaveTransfer.h"

namespace game {
namespace {

/// Held weakly, so that the stores go with the game that opened them.
std::map<std::string, std::weak_ptr<MySqlLite>> instance_all;

OneSQL::FlushStatements flushStatementsFor(const std::string& table) {
    return {
        // A row that holds NULL reads as no value, and is still in the way of a plain insert.
        .flushInsStmt =
            "INSERT OR REPLACE INTO " + table + " (key, value, type) VALUES (:key, :value, :type)",
        .flushUpdStmt = "UPDATE " + table + " SET value = :value, type = :type WHERE key = :key",
        .flushDelStmt = "DELETE FROM " + table + " WHERE key = :key",
    };
}

}  // namespace

std::shared_ptr<MySqlLite> MySqlLite::getLocal(const std::string& appPrefix,
                                               const std::vector<std::string>& copyTables,
                                               const std::string& SD_PATH) {
    auto store = instance_all[appPrefix].lock();
    if (!store) {
        store = std::make_shared<MySqlLite>(appPrefix, OneSQL::getInstance(appPrefix, copyTables, SD_PATH));
        instance_all[appPrefix] = store;
    }
    return store;
}

std::shared_ptr<MySqlLite> MySqlLite::getInstance() {
    for (const auto& [prefix, store] : instance_all) {
        if (!store.expired()) return store.lock();
    }
    return nullptr;
}

MySqlLite::MySqlLite(std::string prefix, std::shared_ptr<OneSQL> connections)
    : appPrefix(std::move(prefix)), oneSQL(std::move(connections)) {
    const std::string table = SaveFile::tableName(appPrefix);
    flushStatements = flushStatementsFor(table);
    oneSQL->execute(SaveFile::createTableSql(table));
    oneSQL->selectAction(SaveFile::selectAllSql(table));
    while (const auto row = oneSQL->fetchRow()) {
        data[row->get("key").asString()] = SaveCodec::decode(row->get("value"), row->get("type").asString());
    }
    dataLast = data;
}

MySqlLite::~MySqlLite() = default;

bool MySqlLite::flush() {
    if (torikomiSaikidou || !oneSQL->isWritable()) return false;
    oneSQL->flush(data, dataLast, flushStatements);
    return true;
}

void MySqlLite::backupEXE() {
    oneSQL->backupEXE();
}

SaveTransfer& MySqlLite::transfer() {
    if (!saveTransfer) saveTransfer = std::make_unique<SaveTransfer>(*this, *oneSQL);
    return *saveTransfer;
}

void MySqlLite::sendSaveData(SendCallback res_func) {
    transfer().send(std::move(res_func));
}

void MySqlLite::sendSaveCan(const std::string& savekey, const std::string& rand_id, DoneCallback res_func) {
    transfer().cancel({savekey, rand_id}, std::move(res_func));
}

void MySqlLite::getSaveData(const std::string& savekey, const std::string& rand_id, DoneCallback res_func) {
    transfer().receive({savekey, rand_id}, std::move(res_func));
}

void MySqlLite::selectAction(const std::string& sql, const SqlParams& param) {
    oneSQL->selectAction(sql, param);
}

void MySqlLite::selectActionMaster(const std::string& sql, const SqlParams& param) {
    oneSQL->selectActionMaster(sql, param);
}

void MySqlLite::execute(const std::string& sql, const SqlParams& param) {
    oneSQL->execute(sql, param);
}

std::optional<SqlRow> MySqlLite::fetchRow() {
    return oneSQL->fetchRow();
}

int MySqlLite::getResultLength() const {
    return oneSQL->getResultLength();
}

void MySqlLite::insertAction(const std::string& table, const SqlColumns& columns) {
    oneSQL->insertAction(table, columns);
}

void MySqlLite::updateAction(const std::string& table, const SqlColumns& columns, const std::string& where,
                             const SqlParams& param) {
    oneSQL->updateAction(table, columns, where, param);
}

void MySqlLite::deleteAction(const std::string& table, const std::string& where, const SqlParams& param) {
    oneSQL->deleteAction(table, where, param);
}

std::optional<SqlExpression> MySqlLite::getNow() const {
    return SqlExpression{"datetime('now', 'localtime')"};
}

std::optional<SqlExpression> MySqlLite::getTime() const {
    return SqlExpression{"strftime('%s', 'now')"};
}

std::int64_t MySqlLite::getDBSize() const {
    return oneSQL->getDBSize();
}

std::int64_t MySqlLite::getSpaceSIze() const {
    return oneSQL->getSpaceSIze();
}

std::string MySqlLite::getUserDB_PATH() const {
    return oneSQL->getUserDB_PATH();
}

std::string MySqlLite::getbackupDB_PATH() const {
    return oneSQL->getbackupDB_PATH();
}

std::string MySqlLite::getMsterDB_PATH() const {
    return oneSQL->getMsterDB_PATH();
}

void MySqlLite::_open() {
    oneSQL->_open();
}

void MySqlLite::_close() {
    oneSQL->_close();
}

}  // namespace game
