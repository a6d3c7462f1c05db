#pragma once

#include <optional>
#include <string>
#include "Base/DateTime.h"

namespace Zorvala {

/// The time from now until then in its short form; empty without a time.
std::string TimeLeftText(std::optional<DateTime> until);

void ShowNotEnoughResource();

}  // namespace Zorvala
