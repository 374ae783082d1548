#pragma once

#include "game/system/SaveData/SqlTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace game {

/// A failure of the database. `what()` is the full description.
class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& description) : std::runtime_error(description), code(code) {}

    /// A statement was given to a connection that is not open.
    static SqlError closed();

    int number() const { return code; }
    /// The short text that goes with the number.
    std::string message() const;
    /// The file could not be written: the disk is full, failing or read-only.
    bool isWriteFailure() const;
    /// Another connection held a lock on the file for longer than `SqlConnection::BUSY_WAIT_MS`. The file may
    /// be perfectly sound.
    bool isBusy() const;

private:
    int code;
};

/// An open SQLite file. Everything that fails throws SqlError.
class SqlConnection {
public:
    enum class Mode { Read, Create };

    /// How long a statement waits for a lock that another connection holds before it fails as busy.
    static constexpr int BUSY_WAIT_MS = 2000;

    /// A file opened to be written uses a rollback journal, whatever mode it was left in.
    SqlConnection(const std::string& path, Mode mode);

    /// Runs one statement; parameters bind in order, named or not. Gives the rows, if any.
    std::vector<SqlRow> run(const std::string& sql, const SqlParams& params = {});
    /// The same for a statement that is run often: it is prepared only the first time.
    void runPrepared(const std::string& sql, const SqlParams& params);
    /// Runs a prepared query and hands each row to `visit` as it comes, its columns as texts and null as
    /// none: cheaper than `run` for a whole table.
    void scan(const std::string& sql,
              const std::function<void(std::span<const std::optional<std::string_view>>)>& visit);
    /// Ends the open transaction, if there is one, without keeping its changes.
    void rollback() noexcept;
    /// Throws unless the file is a whole, consistent database: its pages, its indexes against their tables,
    /// and its free pages.
    void checkIntegrity();
    bool hasTable(const std::string& name);
    /// The whole file as it stands, read through the connection's own descriptor: another one, once closed,
    /// would take the process's locks on the file with it.
    std::optional<std::string> fileBytes();
    /// The count of committed write transactions that the file's header holds. Read inside a transaction, so
    /// that no other connection can change it meanwhile.
    std::uint32_t changeCounter();

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    Statement prepare(const std::string& sql);
    std::vector<SqlRow> step(sqlite3_stmt* statement, const SqlParams& params);
    void check(int result) const;

    std::unique_ptr<sqlite3, Closer> db;
    /// By SQL text. After `db`, so that they are finalised first.
    std::map<std::string, Statement> prepared;
};

}  // namespace game
