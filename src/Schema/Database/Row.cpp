/*
 * Reads typed values from a row's own stretch of its table's cells, the getters all going through
 * At, and passes searches on to the table that is loaded now.
 */
#include "Schema/Database/Row.h"

#include "Schema/Database/Database.h"
#include "Schema/Database/Table.h"

namespace Zorvala {

template <class T>
const T& Row::At(int column) const {
    // The cells of an unbound column stay empty, so they fail this test and RequireColumn throws.
    // In a bound column an empty cell gives the default of the type, such as 0 or an empty text,
    // from one shared object.
    if (const T* value = std::get_if<T>(&_cells[column])) return *value;
    _table.RequireColumn(column);
    static const T absent{};
    return absent;
}

bool Row::Has(std::string_view column) const {
    // An unbound column counts as empty, while a name outside the schema throws.
    return !std::holds_alternative<std::monostate>(_cells[_table.ColumnNamed(column)]);
}

Row::Rows Row::RowsOf(int table) {
    return Database::TableAt(table).Rows();
}

Row::Rows Row::RowsOf(int table, int key, std::initializer_list<KeyValue> values) {
    return Database::TableAt(table).Find(key, values);
}

int Row::IntAt(int column) const {
    return At<int>(column);
}

float Row::FloatAt(int column) const {
    return At<float>(column);
}

bool Row::BoolAt(int column) const {
    return At<bool>(column);
}

const std::string& Row::TextAt(int column) const {
    return At<std::string>(column);
}

Vec3 Row::VectorAt(int column) const {
    return At<Vec3>(column);
}

Color Row::ColorAt(int column) const {
    return At<Color>(column);
}

const std::vector<int>& Row::IntsAt(int column) const {
    return At<std::vector<int>>(column);
}

const std::vector<std::string>& Row::TextsAt(int column) const {
    return At<std::vector<std::string>>(column);
}

const std::vector<Color>& Row::ColorsAt(int column) const {
    return At<std::vector<Color>>(column);
}

}  // namespace Zorvala
