#pragma once

#include <stdexcept>
#include <string>

namespace Zorvala {

/// The row that a read cannot do without. When the tables lack it, the read ends in an error instead of a crash.
template <class Row>
const Row* RequireRow(const Row* row, const char* table, int id) {
    if (!row) throw std::out_of_range(std::string("The table ") + table + " has no row for " + std::to_string(id));
    return row;
}

}  // namespace Zorvala
