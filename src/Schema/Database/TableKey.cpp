#include "Schema/Database/TableKey.h"

#include "Schema/Database/Table.h"

namespace Zorvala {

std::string_view TableKey::Name() const {
    return _table.Schema().Keys[_position].Name;
}

bool TableKey::Unique() const {
    return _table.Schema().Keys[_position].Unique;
}

std::span<const int> TableKey::Columns() const {
    return _table.Schema().Keys[_position].Columns;
}

}  // namespace Zorvala
