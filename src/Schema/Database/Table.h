#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "Schema/Database/DatabaseFile.h"
#include "Schema/Database/TableColumn.h"
#include "Schema/Database/TableKey.h"
#include "Schema/Database/TableSchema.h"

namespace Zorvala {

/// One loaded table, bound to its accessor class: its cells, its row objects and the indexes of its keys.
class Table {
public:
    /// A column that `stored` lacks, or holds as another kind, is left unbound, and so is a key over it.
    Table(const TableSchema& schema, StoredTable stored);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    std::string_view Name() const { return _schema.Name; }
    const TableSchema& Schema() const { return _schema; }
    /// The column or key at that position of the schema; none for one that is unbound, which is logged.
    const TableColumn* FindColumn(int position) const;
    const TableKey* FindKey(int position) const;
    /// The action runs when another load takes the place of this table's.
    void OnUnload(std::function<void()> action) const;
    /// Runs what was to run when this table's load was replaced, once.
    void Unload() const;

    std::span<const TableRow* const> Rows() const { return _rows; }
    /// The rows whose leading columns of that key equal `values`, in table order.
    std::span<const TableRow* const> Find(int key, std::span<const KeyValue> values) const;

    /// These throw a DatabaseError for a column or key that is unbound.
    int ColumnNamed(std::string_view name) const;
    void RequireColumn(int column) const;
    void RequireKey(int key) const;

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
    std::string MissingKeyMessage(int key) const;

    const TableSchema& _schema;
    int _rowCount;
    std::vector<Cell> _cells;
    /// For each column, why it is unbound; empty when it is bound.
    std::vector<std::string> _faults;
    /// None where unbound.
    std::vector<std::unique_ptr<TableColumn>> _columns;
    std::vector<std::unique_ptr<TableKey>> _keys;
    mutable std::mutex _unloadMutex;
    mutable std::vector<std::function<void()>> _unloadActions;
    std::vector<std::unique_ptr<TableRow>> _rowObjects;
    RowList _rows;
    /// For each key and each leading part of it, the rows sorted by those columns and then by table order.
    std::vector<std::vector<RowList>> _indexes;
};

}  // namespace Zorvala
