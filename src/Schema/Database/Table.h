#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Schema/Database/DatabaseFile.h"
#include "Schema/Database/TableSchema.h"

namespace Zorvala {

/// One loaded table, bound to its accessor class: its cells, its row objects and the indexes of its keys.
class Table {
public:
    /// A column that `stored` lacks is logged and left unbound; one of another kind throws a DatabaseError.
    Table(const TableSchema& schema, StoredTable stored);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    std::string_view Name() const { return _schema.Name; }
    std::span<const TableRow* const> Rows() const { return _rows; }
    /// The rows whose leading columns of that key equal `values`, in table order.
    std::span<const TableRow* const> Find(int key, std::span<const KeyValue> values) const;

    /// These two throw a DatabaseError for a column that the table lacks.
    int ColumnNamed(std::string_view name) const;
    void RequireColumn(int column) const;

    void SetValue(int row, int column, Cell value);
    StoredTable Store() const;

private:
    using RowList = std::vector<const TableRow*>;

    void Bind(int column, StoredTable& stored);
    void BuildIndexes();
    RowList SortedBy(std::span<const int> columns) const;
    size_t PositionOf(int row, int column) const { return row * _schema.Columns.size() + column; }
    KeyValue KeyValueOf(const TableRow* row, int column) const;
    std::string MissingColumnMessage(std::string_view name) const;

    const TableSchema& _schema;
    int _rowCount;
    std::vector<Cell> _cells;
    std::vector<bool> _bound;
    std::vector<std::unique_ptr<TableRow>> _rowObjects;
    RowList _rows;
    /// For each key and each leading part of it, the rows sorted by those columns and then by table order.
    std::vector<std::vector<RowList>> _indexes;
};

}  // namespace Zorvala
