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

struct KeySchema {
    std::string_view Name;
    /// The positions of its columns.
    std::vector<int> Columns;
    /// Whether it finds one row; a key that is not may also find them all.
    bool Unique = true;
};

/// What the accessor class of a table expects of the database.
struct TableSchema {
    std::string_view Name;
    std::vector<ColumnSchema> Columns;
    std::vector<KeySchema> Keys;
    /// Makes a row of the accessor class, which the caller owns.
    TableRow* (*NewEntity)(const Table& table, int index, const Cell* cells);
};

/// Every table, in the order in which they are bound. Generated with the accessor classes.
std::span<const TableSchema> TableSchemas();

}  // namespace Zorvala
