#pragma once

#include "Dev/Driver.h"

namespace Zorvala {

/// Measures the real game and prints one "name value" a line; see docs/performance.md. False when a run failed.
/// Given pages, it measures only how they open.
bool RunBench(DriverOptions options, const std::vector<std::string>& pages = {});

}  // namespace Zorvala
