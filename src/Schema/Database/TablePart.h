#pragma once

namespace Zorvala {

class Table;

/// One of a loaded table's columns or keys, as the binding finds it: the table that holds it and its place there.
/// The binding owns each; the accessor classes hold them by address, so they are never copied.
class TablePart {
public:
    TablePart(const Table& table, int position) : _table(table), _position(position) {}
    TablePart(const TablePart&) = delete;
    TablePart& operator=(const TablePart&) = delete;

    const Table& Meta() const { return _table; }
    /// Its place among the columns, or the keys, of its table's accessor class, from 0.
    int Position() const { return _position; }

protected:
    ~TablePart() = default;

private:
    const Table& _table;
    int _position;
};

}  // namespace Zorvala
