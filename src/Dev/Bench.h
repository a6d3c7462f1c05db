#pragma once

#include "Dev/Driver.h"

namespace Zorvala {

/// Measures the real game and prints one "name value" a line; see docs/performance.md. False when a run failed.
bool RunBench(DriverOptions options);

}  // namespace Zorvala
