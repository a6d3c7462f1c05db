#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Core/Wait.h"

namespace Zorvala {

/// Waits for something that an outside service may never do. Tells whether the condition came true in time.
inline Task<bool> WaitAtMost(float seconds, std::function<bool()> condition) {
    const double deadline = Time::Now() + seconds;
    co_await WaitUntil([&] { return condition() || Time::Now() >= deadline; });
    co_return condition();
}

}  // namespace Zorvala
