/*
 * Holds one table as a flat array of cells, row after row, and answers key searches from sorted
 * lists of row pointers. The constructor binds the columns, then the keys over them, then makes
 * the row objects and last the indexes, which need the rows. A column that cannot be bound keeps a
 * message, logged when the column is looked up and thrown when it is required. Row objects point
 * into the cell array, so it must not be resized.
 */
#include "Schema/Database/Table.h"

#include <fmt/format.h>

#include "Base/Log.h"

namespace Zorvala {

// The row count is that of the first stored column, even one the schema does not know. With 4
// schema columns, row 2 of column 1 lies at cell 2 * 4 + 1 = 9.
Table::Table(const TableSchema& schema, StoredTable stored)
    : _schema(schema),
      _rowCount(stored.Columns.empty() ? 0 : static_cast<int>(stored.Columns.front().Cells.size())),
      _cells(_rowCount * schema.Columns.size(), std::monostate{}),
      _faults(schema.Columns.size()),
      _columns(schema.Columns.size()),
      _keys(schema.Keys.size()) {
    for (int column = 0; column < std::ssize(schema.Columns); ++column) Bind(column, stored);
    for (int key = 0; key < std::ssize(schema.Keys); ++key) {
        const auto isBound = [&](int column) { return _columns[column] != nullptr; };
        if (std::ranges::all_of(schema.Keys[key].Columns, isBound)) _keys[key] = std::make_unique<TableKey>(*this, key);
    }
    for (int row = 0; row < _rowCount; ++row) {
        _rowObjects.emplace_back(schema.NewEntity(*this, row, &_cells[PositionOf(row, 0)]));
        _rows.push_back(_rowObjects.back().get());
    }
    BuildIndexes();
}

void Table::Bind(int column, StoredTable& stored) {
    const ColumnSchema& expected = _schema.Columns[column];
    const auto found = std::ranges::find(stored.Columns, expected.Name, &StoredColumn::Name);
    if (found == stored.Columns.end()) {
        _faults[column] = MissingColumnMessage(expected.Name);
        return;
    }
    if (found->Kind != expected.Kind) {
        _faults[column] = fmt::format("The column '{}' of the table '{}' is of another kind than the game expects.",
                                      expected.Name, Name());
        return;
    }
    for (int row = 0; row < _rowCount; ++row) _cells[PositionOf(row, column)] = std::move(found->Cells[row]);
    _columns[column] = std::make_unique<TableColumn>(*this, column);
}

const TableColumn* Table::FindColumn(int position) const {
    const TableColumn* column = _columns[position].get();
    if (!column) Log::Error(_faults[position]);
    return column;
}

const TableKey* Table::FindKey(int position) const {
    const TableKey* key = _keys[position].get();
    if (!key) Log::Error(MissingKeyMessage(position));
    return key;
}

void Table::OnUnload(std::function<void()> action) const {
    const std::scoped_lock lock(_unloadMutex);
    _unloadActions.push_back(std::move(action));
}

void Table::Unload() const {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(_unloadMutex);
        // Taking the list out makes each action run once. Running them after the lock is released
        // lets an action call OnUnload on this table; what it adds waits for the next Unload.
        actions.swap(_unloadActions);
    }
    for (const auto& action : actions) action();
}

// A key over columns A and B gets one list sorted by A and one sorted by A, then B. Clearing the
// lists invalidates the spans that Find gave out before.
void Table::BuildIndexes() {
    _indexes.clear();
    for (const KeySchema& key : _schema.Keys) {
        auto& index = _indexes.emplace_back();
        const std::span<const int> columns = key.Columns;
        for (size_t count = 1; count <= columns.size(); ++count) index.push_back(SortedBy(columns.first(count)));
    }
}

Table::RowList Table::SortedBy(std::span<const int> columns) const {
    RowList rows = _rows;
    std::ranges::sort(rows, [&](const TableRow* left, const TableRow* right) {
        for (const int column : columns) {
            const auto order = KeyValueOf(left, column) <=> KeyValueOf(right, column);
            if (order != 0) return order < 0;
        }
        // Equal keys fall back to table order, which the sort would not keep by itself.
        return left->Index() < right->Index();
    });
    return rows;
}

KeyValue Table::KeyValueOf(const TableRow* row, int column) const {
    const Cell& cell = _cells[PositionOf(row->Index(), column)];
    if (const int* number = std::get_if<int>(&cell)) return *number;
    if (const auto* text = std::get_if<std::string>(&cell)) return std::string_view(*text);
    // An empty cell counts as 0, so a search for 0 finds it too.
    return 0;
}

std::span<const TableRow* const> Table::Find(int key, std::span<const KeyValue> values) const {
    // The list sorted by just as many columns as there are values is used, so that matches come in
    // table order; there must be at least one value and no more than the key has columns.
    std::span<const TableRow* const> rows = _indexes[key][values.size() - 1];
    RequireKey(key);
    for (size_t part = 0; part < values.size(); ++part) {
        const int column = _schema.Keys[key].Columns[part];
        // Rows that agree in the earlier columns are sorted by this one, so each pass can search
        // by halves. For the pairs (1,5), (1,7), (2,5) and the values 1 and 7, the first pass
        // keeps (1,5) and (1,7), the second only (1,7).
        rows = std::ranges::equal_range(rows, values[part], {},
                                        [&](const TableRow* row) { return KeyValueOf(row, column); });
    }
    return rows;
}

int Table::ColumnNamed(std::string_view name) const {
    // Only the schema is searched, so an unbound column has a position too, which RequireColumn
    // then refuses.
    const auto found = std::ranges::find(_schema.Columns, name, &ColumnSchema::Name);
    if (found == _schema.Columns.end()) throw DatabaseError(MissingColumnMessage(name));
    return static_cast<int>(found - _schema.Columns.begin());
}

void Table::RequireColumn(int column) const {
    if (!_columns[column]) throw DatabaseError(_faults[column]);
}

void Table::RequireKey(int key) const {
    if (!_keys[key]) throw DatabaseError(MissingKeyMessage(key));
}

std::string Table::MissingColumnMessage(std::string_view name) const {
    return fmt::format("The table '{}' has no column '{}'.", Name(), name);
}

std::string Table::MissingKeyMessage(int key) const {
    const auto unbound = std::ranges::find_if(_schema.Keys[key].Columns, [&](int column) { return !_columns[column]; });
    return fmt::format("The key '{}' of the table '{}' is unbound: {}", _schema.Keys[key].Name, Name(),
                       unbound == _schema.Keys[key].Columns.end() ? "" : _faults[*unbound]);
}

void Table::SetValue(int row, int column, Cell value) {
    RequireColumn(column);
    const ColumnSchema& expected = _schema.Columns[column];
    // The index of a Cell alternative is the number of its CellKind, 3 being Text for both. An
    // empty cell suits a column of any kind.
    if (value.index() != static_cast<size_t>(expected.Kind) && !std::holds_alternative<std::monostate>(value)) {
        throw DatabaseError(
            fmt::format("The column '{}' of the table '{}' holds values of another kind.", expected.Name, Name()));
    }
    _cells[PositionOf(row, column)] = std::move(value);
    const auto covers = [&](const KeySchema& key) { return std::ranges::count(key.Columns, column) > 0; };
    // The sort order depends on key columns alone, so a change to another column leaves the
    // indexes and the spans into them as they are.
    if (std::ranges::any_of(_schema.Keys, covers)) BuildIndexes();
}

StoredTable Table::Store() const {
    StoredTable stored{std::string(Name()), {}};
    for (int column = 0; column < std::ssize(_schema.Columns); ++column) {
        // An unbound column is left out, since its cells were never filled.
        if (!_columns[column]) continue;
        StoredColumn values{std::string(_schema.Columns[column].Name), _schema.Columns[column].Kind, {}};
        for (int row = 0; row < _rowCount; ++row) values.Cells.push_back(_cells[PositionOf(row, column)]);
        stored.Columns.push_back(std::move(values));
    }
    return stored;
}

}  // namespace Zorvala
