#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "Base/Math.h"

namespace Zorvala {

/// What a column stores. An asset column stores its address as text.
enum class CellKind { Int, Float, Bool, Text, Vector, Color, Ints, Texts, Colors };

/// One value of one row. The alternatives are in the order of CellKind; the last is a cell that holds nothing.
using Cell = std::variant<int, float, bool, std::string, Vec3, Color, std::vector<int>, std::vector<std::string>,
                          std::vector<Color>, std::monostate>;

/// The database is damaged, is not loaded, or lacks what was asked for.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Zorvala
