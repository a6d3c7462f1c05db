#pragma once

#include <span>
#include <string_view>

#include "Schema/Database/TablePart.h"

namespace Zorvala {

/// A key of a loaded table whose columns the table all holds, as the binding finds it; its lookups go through it.
class TableKey : public TablePart {
public:
    using TablePart::TablePart;

    std::string_view Name() const;
    bool Unique() const;
    /// The positions of its columns, in key order.
    std::span<const int> Columns() const;
};

}  // namespace Zorvala
