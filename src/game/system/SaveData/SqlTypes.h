#pragma once

#include "game/system/SaveData/SaveData.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

/// SQL that goes into a statement as it stands. A type of its own, so that no text can pass for it.
struct SqlExpression {
    std::string sql;
};

/// Positional parameters of a statement.
using SqlParams = std::vector<SaveValue>;
/// A result row, by column name.
using SqlRow = SaveData;
/// Columns to write, in order, each with a value to bind or an expression.
using SqlColumns = std::vector<std::pair<std::string, std::variant<SaveValue, SqlExpression>>>;

}  // namespace game
