/*
 * Runs each timer as a coroutine that waits an interval, ticks, and loops until the count is
 * reached or the token is cancelled.
 */
#include "Game/Runtime/Util/SimpleTimer.h"

#include "Engine/Core/Wait.h"

namespace Zorvala {

SimpleTimer::SimpleTimer(int interval, int count, TickCallback tickCallback, EndCallback endCallback)
    : _interval(interval),
      _count(count),
      _tickCallback(std::move(tickCallback)),
      _endCallback(std::move(endCallback)) {}

void SimpleTimer::Start() {
    TimerAsync(this, _interval, _token.ResetToken()).Forget();
}

Task<> SimpleTimer::TimerAsync(Weak<SimpleTimer> timer, int interval, CancelToken token) {
    int number = 0;
    do {
        co_await Delay(interval, token);
    } while (timer->Tick(++number));
}

bool SimpleTimer::Tick(int number) {
    _tickCallback(*this, number);
    // With a count of 3, ticks 1 and 2 go on and tick 3 ends.
    if (_count == kEndless || number < _count) return true;
    _endCallback(*this);
    return false;
}

}  // namespace Zorvala
