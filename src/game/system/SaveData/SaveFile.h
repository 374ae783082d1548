#pragma once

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

/// Whether the database has the table. Throws SqlError when it is damaged or the table cannot be read.
bool checkHoldsSave(SqlConnection& connection, const std::string& table);
/// Whether the file is an undamaged database with a readable table. It is opened read-only.
bool isSound(const std::string& path, const std::string& table);
/// Whether a file from outside is a sound save, fit to be written to, that was sent under this code.
bool isImportable(const std::string& path, const std::string& table, const std::string& savekey);

/// No connection may be open on `to`.
[[nodiscard]] bool moveOver(const std::string& from, const std::string& to);
/// The same for a copy, which is proved before it takes the place of `to`.
[[nodiscard]] bool copyOver(const std::string& from, const std::string& to, const std::string& table);

}  // namespace game::SaveFile
