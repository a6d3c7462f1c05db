/*
 * Reads a column's name and kind from its table's schema by position, storing neither itself.
 */
#include "Schema/Database/TableColumn.h"

#include "Schema/Database/Table.h"

namespace Zorvala {

std::string_view TableColumn::Name() const {
    return Meta().Schema().Columns[Position()].Name;
}

CellKind TableColumn::Kind() const {
    return Meta().Schema().Columns[Position()].Kind;
}

}  // namespace Zorvala
