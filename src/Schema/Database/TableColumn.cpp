#include "Schema/Database/TableColumn.h"

#include "Schema/Database/Table.h"

namespace Zorvala {

std::string_view TableColumn::Name() const {
    return _table.Schema().Columns[_position].Name;
}

CellKind TableColumn::Kind() const {
    return _table.Schema().Columns[_position].Kind;
}

}  // namespace Zorvala
