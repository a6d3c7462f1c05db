#pragma once

#include <string_view>

#include "Schema/Database/Cell.h"
#include "Schema/Database/TablePart.h"

namespace Zorvala {

/// A column that a loaded table holds, as the binding finds it: what names the column to the database's operations.
class TableColumn : public TablePart {
public:
    using TablePart::TablePart;

    std::string_view Name() const;
    CellKind Kind() const;
};

}  // namespace Zorvala
