#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Schema/Database/TableRow.h"

namespace Zorvala {

struct ColumnSchema {
    std::string_view Name;
    CellKind Kind;
};

/// What the accessor class of a table expects of the database.
struct TableSchema {
    std::string_view Name;
    std::vector<ColumnSchema> Columns;
    /// For each key, the positions of its columns.
    std::vector<std::vector<int>> Keys;
    /// Makes a row of the accessor class, which the caller owns.
    TableRow* (*NewEntity)(const Table& table, int index, const Cell* cells);
};

/// Every table, in the order in which they are bound. Generated with the accessor classes.
std::span<const TableSchema> TableSchemas();

}  // namespace Zorvala
