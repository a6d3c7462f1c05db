/*
 * Turns conditions into tasks. Each wait is a condition, a token and a Completion in one queue,
 * which is polled in the Waits phase; the delays are conditions on the world's time or frame
 * count. Finishing a Completion resumes its coroutine inside the poll, so new waits may join the
 * queue while it is being walked.
 */
#include "Engine/Core/Wait.h"

#include <list>

#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace Zorvala {
namespace {

/// The waits that are under way.
class WaitQueue : public FrameSystem {
public:
    Task<> Add(std::function<bool()> condition, CancelToken token) {
        const Completion<> done;
        if (token.IsCancelled()) {
            done.Cancel();
        } else {
            _waits.push_back({std::move(condition), std::move(token), done, Time::FrameCount()});
        }
        return done.Wait();
    }

    void OnFrame(FramePhase phase) override {
        if (phase != FramePhase::Waits) return;
        // Waits are appended in frame order, so the first one from this frame ends the walk.
        // Without that stop, a loop awaiting a condition that already holds would never let the
        // frame end.
        for (auto wait = _waits.begin(); wait != _waits.end() && wait->Frame != Time::FrameCount();) {
            Poll(*wait);
            // The successor is looked up after the poll, because the resumed coroutine may have
            // appended to the list.
            wait = wait->Done.IsDone() ? _waits.erase(wait) : std::next(wait);
        }
    }

private:
    struct Wait {
        std::function<bool()> Condition;
        CancelToken Token;
        Completion<> Done;
        int64_t Frame;
    };

    static void Poll(const Wait& wait) {
        // Cancellation is tested first: it wins over a condition that holds, and the condition is
        // not called again.
        if (wait.Token.IsCancelled()) return wait.Done.Cancel();
        std::exception_ptr error;
        try {
            if (!wait.Condition()) return;
        } catch (...) {
            error = std::current_exception();
        }
        error ? wait.Done.Fail(error) : wait.Done.Complete();
    }

    std::list<Wait> _waits;
};

}  // namespace

Task<> WaitUntil(std::function<bool()> condition, CancelToken token) {
    return World::Get<WaitQueue>().Add(std::move(condition), std::move(token));
}

Task<> WaitWhile(std::function<bool()> condition, CancelToken token) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Task<> Delay(int milliseconds, CancelToken token) {
    return DelaySeconds(milliseconds / 1000.f, std::move(token));
}

Task<> DelaySeconds(float seconds, CancelToken token) {
    constexpr double kRoundingSlack = 1e-5;
    // Summed frame lengths can fall a hair short of the end, which would cost another frame.
    // Delay(250) is therefore over once 0.24999 s have passed.
    return WaitUntil([end = Time::Now() + seconds - kRoundingSlack] { return Time::Now() >= end; }, std::move(token));
}

Task<> DelayFrames(int frames, CancelToken token) {
    // One frame asked for in frame 7 ends in frame 8; so does a count of zero or less.
    return WaitUntil([end = Time::FrameCount() + frames] { return Time::FrameCount() >= end; }, std::move(token));
}

Task<> NextFrame(CancelToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            // The tasks are already running, so awaiting them in turn adds no delay. The error
            // kept is the first in list order, not in time.
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

Task<bool> WasCancelled(Task<> task) {
    try {
        co_await task;
        co_return false;
    } catch (const Cancelled&) {
        co_return true;
    }
}

}  // namespace Zorvala
