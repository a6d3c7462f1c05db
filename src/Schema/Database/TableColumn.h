#pragma once

#include <string_view>

#include "Schema/Database/Cell.h"

namespace Zorvala {

class Table;

/// A column that a loaded table holds, as the binding finds it: what names the column to the database's operations.
class TableColumn {
public:
    TableColumn(const Table& table, int position) : _table(table), _position(position) {}
    TableColumn(const TableColumn&) = delete;
    TableColumn& operator=(const TableColumn&) = delete;

    const Table& Meta() const { return _table; }
    /// Its place among the columns of its table's accessor class, from 0.
    int Position() const { return _position; }
    std::string_view Name() const;
    CellKind Kind() const;

private:
    const Table& _table;
    int _position;
};

}  // namespace Zorvala
