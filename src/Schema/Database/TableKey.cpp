/*
 * Answers for a key from the schema entry at its position; the span and name point into that
 * schema.
 */
#include "Schema/Database/TableKey.h"

#include "Schema/Database/Table.h"

namespace Zorvala {

std::string_view TableKey::Name() const {
    return Meta().Schema().Keys[Position()].Name;
}

bool TableKey::Unique() const {
    return Meta().Schema().Keys[Position()].Unique;
}

std::span<const int> TableKey::Columns() const {
    return Meta().Schema().Keys[Position()].Columns;
}

}  // namespace Zorvala
