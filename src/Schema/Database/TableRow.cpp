/*
 * Gives the accessor classes typed reads of a row's cells and the lookups that find rows. The
 * typed readers all go through At, which turns an empty cell into a default value.
 */
#include "Schema/Database/TableRow.h"

#include "Schema/Database/Table.h"
#include "Schema/Database/TableBinding.h"

namespace Zorvala {

// A cell that holds a T is returned without further checks. On a miss, RequireColumn first throws
// if the database lacks the column; otherwise the result is one shared default per type, such as 0
// or an empty text, which is static so that the reference stays valid.
template <class T>
const T& TableRow::At(int column) const {
    if (const T* value = std::get_if<T>(&_cells[column])) return *value;
    _table.RequireColumn(column);
    static const T absent{};
    return absent;
}

bool TableRow::Has(std::string_view column) const {
    // A stored empty text counts as held, which tells it apart from an absent one although both
    // read the same.
    return !std::holds_alternative<std::monostate>(_cells[_table.ColumnNamed(column)]);
}

TableRow::Rows TableRow::RowsOf(const Table& table) {
    return table.Rows();
}

TableRow::Rows TableRow::RowsOf(TableBinding& binding, int key, std::initializer_list<KeyValue> values) {
    const TableKey* bound = binding.KeyAt(key);
    // An unbound key goes on to the binding's own table, so it ends in an error and not in an
    // empty result.
    return (bound ? bound->Meta() : binding.Meta()).Find(key, values);
}

int TableRow::IntAt(int column) const {
    return At<int>(column);
}

float TableRow::FloatAt(int column) const {
    return At<float>(column);
}

bool TableRow::BoolAt(int column) const {
    return At<bool>(column);
}

const std::string& TableRow::TextAt(int column) const {
    return At<std::string>(column);
}

Vec3 TableRow::VectorAt(int column) const {
    return At<Vec3>(column);
}

Color TableRow::ColorAt(int column) const {
    return At<Color>(column);
}

const std::vector<int>& TableRow::IntsAt(int column) const {
    return At<std::vector<int>>(column);
}

const std::vector<std::string>& TableRow::TextsAt(int column) const {
    return At<std::vector<std::string>>(column);
}

const std::vector<Color>& TableRow::ColorsAt(int column) const {
    return At<std::vector<Color>>(column);
}

}  // namespace Zorvala
