#pragma once

#include <cstdint>
#include <string>

namespace game {
class SqlConnection;
}

/// Whole save files: proving them and replacing one by another. A kill at any point of a replacement leaves
/// either the old file or the new one.
namespace game::SaveFile {

std::string tableName(const std::string& appPrefix);
std::string createTableSql(const std::string& table);
std::string selectAllSql(const std::string& table);

/// The table beside the save table that holds its seal: a sum of every row, and the file's change counter
/// at the commit that wrote it. It lets the store see values that changed on the disk, which the file's own
/// checks cannot; a file that another program has written since is taken as it is.
std::string createSealTableSql(const std::string& table);
/// Seals the rows as they stand, inside a write transaction begun while the change counter stood at
/// `changesBefore`.
void seal(SqlConnection& connection, const std::string& table, std::uint32_t changesBefore);

/// Whether the database has the table. Throws SqlError when it is damaged, its seal is broken or the table
/// cannot be read.
bool checkHoldsSave(SqlConnection& connection, const std::string& table);
/// Whether the file is an undamaged database with a readable table. It is opened read-only.
bool isSound(const std::string& path, const std::string& table);
/// Whether a file from outside is a sound save, fit to be written to, that was sent under this code.
bool isImportable(const std::string& path, const std::string& table, const std::string& savekey);

/// Whether a connection of another process holds a lock on the database.
bool isLockedElsewhere(const std::string& path);
/// Moves a hot journal beside the database out of the way unless it is proved to be the database's own: it
/// would otherwise be played back into it. It is played back on a copy first, and left alone only when
/// that gives a whole save that the file may have held at its last commit. True when one was moved.
bool setAsideForeignJournal(const std::string& path, const std::string& table);
/// Renames the file, and its journal, to a free name that says what it is and when it was put aside, as
/// "k604DB_DAMAGED_20250401_090507.db". True when nothing is left under the old name.
[[nodiscard]] bool setAside(const std::string& path, const std::string& what);

/// No connection may be open on `to`.
[[nodiscard]] bool moveOver(const std::string& from, const std::string& to);
/// The same for a copy, which is proved before it takes the place of `to`.
[[nodiscard]] bool copyOver(const std::string& from, const std::string& to, const std::string& table);
/// The same for the bytes of a file.
[[nodiscard]] bool placeOver(const std::string& bytes, const std::string& to, const std::string& table);

}  // namespace game::SaveFile
