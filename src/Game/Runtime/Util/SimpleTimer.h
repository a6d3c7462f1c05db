#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Task.h"
#include "Game/Runtime/Util/SimpleToken.h"

namespace Zorvala {

/// An interval timer on the frame loop. Ticks count from 1, the first one an interval after `Start`.
/// It stops when its last Ref goes.
class SimpleTimer : public Object {
public:
    static constexpr int kEndless = -1;

    using TickCallback = Callback<void(SimpleTimer& timer, int tick)>;
    using EndCallback = Callback<void(SimpleTimer& timer)>;

    /// `interval` is in milliseconds, and the end callback follows tick number `count` at once.
    explicit SimpleTimer(int interval, int count = kEndless, TickCallback tickCallback = {},
                         EndCallback endCallback = {});
    ~SimpleTimer() override { Stop(); }

    int Count() const { return _count; }
    /// Starts over when already running.
    void Start();
    void Stop() { _token.CancelToken(); }

private:
    static Task<> TimerAsync(Weak<SimpleTimer> timer, int interval, CancelToken token);
    /// Tells whether more ticks follow.
    bool Tick(int number);

    int _interval;
    int _count;
    TickCallback _tickCallback;
    EndCallback _endCallback;
    SimpleToken _token;
};

}  // namespace Zorvala
