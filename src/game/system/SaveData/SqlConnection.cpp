/*
 * Runs SQL on one SQLite database and turns parameters and rows into saved values and back.
 * Failures in opening, preparing, binding and stepping pass through one check that throws
 * SqlError. One-off statements are finalized after use, while repeated ones are kept under their
 * SQL text and reset after each run. The integrity, byte and change counter readers look at the
 * file itself through the handle SQLite already has open.
 */
#include "game/system/SaveData/SqlConnection.h"

#include <sqlite3.h>

namespace game {
namespace {

int bind(sqlite3_stmt* statement, int index, const SaveValue& value) {
    if (value.isNull()) {
        return sqlite3_bind_null(statement, index);
    }
    if (value.isNumber() || value.isBool()) {
        // Bound as a double, 5 would be stored in a text column as "5.0".
        const bool whole = static_cast<double>(value.asInt64()) == value.asNumber();
        // 5 goes in as an integer and 2.5 as a double. Past 2^53 the clamp in asInt64() makes the
        // comparison fail, so such numbers stay doubles.
        return whole ? sqlite3_bind_int64(statement, index, value.asInt64())
                     : sqlite3_bind_double(statement, index, value.asNumber());
    }
    // An array gets here as well and is stored as its elements joined by commas.
    const std::string text = value.asString();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because the local text is
    // gone before the statement runs.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

SaveValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default:
            // The text is fetched before its length, since fetching it may convert the value and
            // change the byte count.
            const unsigned char* text = sqlite3_column_text(statement, column);
            return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
}

// The handle belongs to the connection and is valid only while that is open. Opening the file a
// second time instead would be risky: with POSIX locks, closing the second descriptor drops the
// locks SQLite holds.
sqlite3_file* fileOf(sqlite3* db) {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    return file;
}

std::int64_t fileSizeOf(sqlite3* db) {
    // If -1 is left standing, it lies below every expected size, and checkIntegrity() reports the
    // file as cut short.
    sqlite3_int64 size = -1;
    fileOf(db)->pMethods->xFileSize(fileOf(db), &size);
    return size;
}

}  // namespace

SqlError SqlError::closed() {
    return {SQLITE_MISUSE, "the database is not open"};
}

std::string SqlError::message() const {
    return sqlite3_errstr(code);
}

// These are primary result codes, which SQLite returns as long as extended codes are not switched
// on for the connection.
bool SqlError::isWriteFailure() const {
    return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY || code == SQLITE_CANTOPEN;
}

bool SqlError::isBusy() const {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

void SqlConnection::Closer::operator()(sqlite3* handle) const {
    // This variant of closing waits for statements that are still alive, so the handle and the
    // kept statements may be destroyed in either order.
    sqlite3_close_v2(handle);
}

void SqlConnection::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlConnection::SqlConnection(const std::string& path, Mode mode) {
    const int flags = mode == Mode::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // Owned before the result is checked: SQLite usually gives a handle even when opening fails,
    // and it has to be closed. The check also reads its error message from it.
    db.reset(handle);
    check(result);
    // The file may have come from another device.
    check(sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr));
    check(sqlite3_busy_timeout(handle, BUSY_WAIT_MS));
    // A write-ahead log keeps the latest changes in a second file, which the backup copy would leave behind.
    if (mode == Mode::Create) {
        const std::vector<SqlRow> rows = run("PRAGMA journal_mode = DELETE");
        if (rows.empty() || rows.front().get("journal_mode").asString() != "delete") {
            throw SqlError(SQLITE_BUSY, "the file could not leave its write-ahead log");
        }
    }
}

std::vector<SqlRow> SqlConnection::run(const std::string& sql, const SqlParams& params) {
    // The temporary statement lives until the end of this expression, so it is finalized only
    // after its rows have been collected.
    return step(prepare(sql).get(), params);
}

void SqlConnection::runPrepared(const std::string& sql, const SqlParams& params) {
    // Kept under the exact SQL text, so changing values belong in the parameters, or each one
    // would add another statement. If preparing throws, the empty entry stays and the next call
    // tries again.
    Statement& statement = prepared[sql];
    if (!statement) {
        statement = prepare(sql);
    }
    step(statement.get(), params);
}

void SqlConnection::scan(const std::string& sql,
                         const std::function<void(std::span<const std::optional<std::string_view>>)>& visit) {
    // Binds nothing, so the SQL should have no placeholders. The visitor must not run the same
    // text through scan() or runPrepared(), which would step this very statement.
    Statement& statement = prepared[sql];
    if (!statement) statement = prepare(sql);
    // Resets the statement even when the visitor throws; left half stepped, it would keep its read
    // lock on the database.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAtExit(statement.get(),
                                                                              &sqlite3_reset);
    std::vector<std::optional<std::string_view>> columns(sqlite3_column_count(statement.get()));
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
            // The views point into SQLite's memory and hold only until the next step, so the
            // visitor must copy what it keeps. Null gives no value, unlike an empty text.
            columns[column] =
                text ? std::optional(std::string_view(text, sqlite3_column_bytes(statement.get(), column)))
                     : std::nullopt;
        }
        visit(columns);
    }
    check(result);
}

void SqlConnection::rollback() noexcept {
    // SQLite ends the transaction by itself after some errors, and a ROLLBACK would then fail. Its
    // result is ignored, so this can be called while another error is being handled.
    if (sqlite3_get_autocommit(db.get()) == 0) {
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqlConnection::checkIntegrity() {
    const auto pragma = [this](const std::string& name) {
        const std::vector<SqlRow> rows = run("PRAGMA " + name);
        return rows.empty() ? SaveValue() : rows.front().get(name);
    };
    // The full check, since the quick one does not compare the key index with the rows: an entry that points
    // to the wrong row passes it, and every later write to that key goes astray.
    if (const std::string verdict = pragma("integrity_check").asString(); verdict != "ok") {
        throw SqlError(SQLITE_CORRUPT, verdict);
    }
    // SQLite fills a cut-off last page with zeros, which can pass the check above and yet change a value.
    const std::int64_t expectedSize = pragma("page_count").asInt64() * pragma("page_size").asInt64();
    // With 10 pages of 4096 bytes, 40960 are expected, so a file of 40000 is refused. A longer
    // file passes.
    if (fileSizeOf(db.get()) < expectedSize) {
        throw SqlError(SQLITE_CORRUPT, "the file is cut short");
    }
}

bool SqlConnection::hasTable(const std::string& name) {
    // Views and virtual tables have no pages of their own.
    return !run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND rootpage > 0 AND name = ?", {name})
                .empty();
}

// Gives the bytes as they are on the disk, without changes still in SQLite's cache. These reads
// take no lock of their own, so the caller must see to it that nobody writes meanwhile. An empty
// file gives an empty text, a failed read no value.
std::optional<std::string> SqlConnection::fileBytes() {
    sqlite3_file* file = fileOf(db.get());
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0 && file->pMethods->xRead(file, bytes.data(), static_cast<int>(size), 0) != SQLITE_OK)
        return std::nullopt;
    return bytes;
}

std::uint32_t SqlConnection::changeCounter() {
    constexpr int CHANGE_COUNTER_OFFSET = 24;
    unsigned char bytes[4] = {};
    sqlite3_file* file = fileOf(db.get());
    if (file->pMethods->xRead(file, bytes, sizeof bytes, CHANGE_COUNTER_OFFSET) != SQLITE_OK) return 0;
    // The counter is stored with its highest byte first: 0, 0, 1, 2 gives 258. It is read from the
    // file, not from the cache. The 0 for a failed read cannot be told from a real 0.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

SqlConnection::Statement SqlConnection::prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled; anything after it is ignored. On failure
    // SQLite leaves the pointer null, so the throw leaks nothing.
    check(sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &statement, nullptr));
    return Statement(statement);
}

std::vector<SqlRow> SqlConnection::step(sqlite3_stmt* statement, const SqlParams& params) {
    // Makes a kept statement ready for its next run on every way out. A reset does not clear
    // bindings, so each run must pass all its parameters or old values remain.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAtExit(statement, &sqlite3_reset);
    int index = 0;
    for (const SaveValue& param : params) {
        // Placeholders count from 1, hence the increment before use.
        check(bind(statement, ++index, param));
    }
    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row[sqlite3_column_name(statement, column)] = columnValue(statement, column);
        }
    }
    // The loop also ends on an error, which surfaces here, before the reset at exit. Without this
    // check a failed read would pass for a shorter result.
    check(result);
    return rows;
}

void SqlConnection::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw SqlError(result, sqlite3_errmsg(db.get()));
    }
}

}  // namespace game
