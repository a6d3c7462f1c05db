#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Schema/Database/Cell.h"

namespace Zorvala {

struct StoredColumn {
    std::string Name;
    CellKind Kind = CellKind::Int;
    /// One for each row.
    std::vector<Cell> Cells;
};

struct StoredTable {
    std::string Name;
    std::vector<StoredColumn> Columns;
};

/// The format of the database asset: a signature, then the tables in CBOR, each a list of named columns.
/// tools/tables/asset.py writes the same.
class DatabaseFile {
public:
    /// Throws a DatabaseError when the bytes are not a whole database.
    static std::vector<StoredTable> Read(std::string_view bytes);
    static std::string Write(const std::vector<StoredTable>& tables);
};

}  // namespace Zorvala
