#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Task.h"

// Waits are polled once a frame, before the components' updates, in the order in which they began; each is resumed
// before the next is tested. Every one takes at least a frame. A cancelled token makes the wait throw Cancelled.
namespace Zorvala {

Task<> WaitUntil(std::function<bool()> condition, CancelToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancelToken token = {});
Task<> Delay(int milliseconds, CancelToken token = {});
Task<> DelaySeconds(float seconds, CancelToken token = {});
Task<> DelayFrames(int frames, CancelToken token = {});
Task<> NextFrame(CancelToken token = {});

/// Ends when all have ended, then with the first error among them. It costs no frame of its own.
Task<> WhenAll(std::vector<Task<>> tasks);
/// True when the task was cancelled, in place of throwing.
Task<bool> WasCancelled(Task<> task);

}  // namespace Zorvala
