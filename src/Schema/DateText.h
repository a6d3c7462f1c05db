#pragma once

#include <optional>
#include <string_view>

#include "Base/DateTime.h"

namespace Zorvala {

/// Reads a date as the tables write it, "d/M/yyyy h:mm:ss tt": day first, on the twelve-hour clock.
std::optional<DateTime> ParseDateText(std::string_view text);

}  // namespace Zorvala
