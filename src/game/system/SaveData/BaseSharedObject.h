#pragma once

#include "game/system/SaveData/SaveData.h"
#include "game/system/SaveData/SqlTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The save store as the game sees it: read and change `data`, then `flush()`.
/// Every operation here does nothing; MySqlLite keeps the values in a file.
class BaseSharedObject {
public:
    /// On failure the code and the id are empty.
    using SendCallback = std::function<void(bool ok, const std::string& savekey, const std::string& rand_id)>;
    using DoneCallback = std::function<void(bool ok)>;

    virtual ~BaseSharedObject() = default;

    static std::shared_ptr<BaseSharedObject> getLocal(const std::string& /*appPrefix*/,
                                                      const std::vector<std::string>& /*copyTables*/ = {},
                                                      const std::string& /*SD_PATH*/ = "") {
        return nullptr;
    }
    static std::shared_ptr<BaseSharedObject> getInstance() { return nullptr; }

    /// Writes what changed since the last flush, and commits before it returns.
    virtual bool flush() { return false; }
    /// Copies the save file to its backup if it changed since the last copy.
    virtual void backupEXE() {}

    // Moving the save to another device.
    virtual void sendSaveData(SendCallback) {}
    virtual void sendSaveCan(const std::string& /*savekey*/, const std::string& /*rand_id*/, DoneCallback) {}
    virtual void getSaveData(const std::string& /*savekey*/, const std::string& /*rand_id*/, DoneCallback) {}

    // Plain SQL.
    virtual void selectAction(const std::string& /*sql*/, const SqlParams& = {}) {}
    virtual void selectActionMaster(const std::string& /*sql*/, const SqlParams& = {}) {}
    virtual void execute(const std::string& /*sql*/, const SqlParams& = {}) {}
    virtual std::optional<SqlRow> fetchRow() { return std::nullopt; }
    virtual int getResultLength() const { return -1; }
    virtual void insertAction(const std::string& /*table*/, const SqlColumns&) {}
    virtual void updateAction(const std::string& /*table*/, const SqlColumns&, const std::string& /*where*/,
                              const SqlParams& = {}) {}
    virtual void deleteAction(const std::string& /*table*/, const std::string& /*where*/,
                              const SqlParams& = {}) {}
    virtual std::optional<SqlExpression> getNow() const { return std::nullopt; }
    virtual std::optional<SqlExpression> getTime() const { return std::nullopt; }

    // Hooks that no store of this game provides.
    virtual bool isDebug() const { return false; }
    virtual void setTraceFlush(bool) {}
    virtual void traceLastSQL() const {}
    virtual void traceRow(const SqlRow&) const {}
    virtual std::int64_t size() const { return -1; }
    virtual std::int64_t spaceAvailable() const { return -1; }
    virtual std::optional<std::string> version() const { return std::nullopt; }
    virtual std::optional<std::string> description() const { return std::nullopt; }
    virtual void close(const std::string& /*fileName*/) {}
    virtual void viewAlertMessage() {}
    virtual void clear() {}

    /// The callers' working copy.
    SaveData data;
    /// An imported save has replaced the file: nothing more is written until the app restarts.
    bool torikomiSaikidou = false;
};

}  // namespace game
