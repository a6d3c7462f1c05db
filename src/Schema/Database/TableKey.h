#pragma once

#include <span>
#include <string_view>

namespace Zorvala {

class Table;

/// A key of a loaded table whose columns the table all holds, as the binding finds it; its lookups go through it.
class TableKey {
public:
    TableKey(const Table& table, int position) : _table(table), _position(position) {}
    TableKey(const TableKey&) = delete;
    TableKey& operator=(const TableKey&) = delete;

    const Table& Meta() const { return _table; }
    /// Its place among the keys of its table's accessor class, from 0.
    int Position() const { return _position; }
    std::string_view Name() const;
    bool Unique() const;
    /// The positions of its columns, in key order.
    std::span<const int> Columns() const;

private:
    const Table& _table;
    int _position;
};

}  // namespace Zorvala
