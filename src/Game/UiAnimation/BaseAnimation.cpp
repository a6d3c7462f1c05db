/*
 * Supplies the frame around a transit: started event, start delay, the subclass's work, end delay,
 * ended event. Subclasses await BeginTransitAsync before their work and EndTransitAsync after it.
 */
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

ZORVALA_COMPONENT(BaseAnimation);

void BaseAnimation::DeclareFields(Fields& fields) {
    // Must come before the separate keys, which override it: a duration of 1 with an outDuration
    // of 0.2 gives 1 second in and 0.2 out.
    if (fields.Optional("duration", _transitInDuration)) _transitOutDuration = _transitInDuration;
    DeclareTransitFields(fields);
}

void BaseAnimation::DeclareTransitFields(Fields& fields) {
    fields.Optional("inDuration", _transitInDuration);
    fields.Optional("outDuration", _transitOutDuration);
    fields.Optional("inStartDelay", _inStartDelay);
    fields.Optional("outStartDelay", _outStartDelay);
    fields.Optional("inEndDelay", _inEndDelay);
    fields.Optional("outEndDelay", _outEndDelay);
}

Task<> BaseAnimation::DelayAsync(float seconds) {
    const int milliseconds = ToMilliseconds(seconds);
    // Tested after rounding, so -0.0004 seconds becomes 0 milliseconds and passes. The failure
    // travels in the returned task and surfaces where that is awaited.
    if (milliseconds < 0) {
        const Completion<> refused;
        refused.Fail(std::make_exception_ptr(std::out_of_range("A transit's delay cannot be negative")));
        return refused.Wait();
    }
    return Delay(milliseconds);
}

Task<> BaseAnimation::BeginTransitAsync(Direction direction) {
    if (direction == Direction::In) {
        TransitInStarted();
        co_await DoInStartDelayAsync();
    } else {
        TransitOutStarted();
        co_await DoOutStartDelayAsync();
    }
}

Task<> BaseAnimation::EndTransitAsync(Direction direction) {
    // If this delay fails, the exception leaves here and the ended event is not raised.
    co_await (direction == Direction::In ? DoInEndDelayAsync() : DoOutEndDelayAsync());
    RaiseEnded(direction);
}

void BaseAnimation::RaiseEnded(Direction direction) {
    if (direction == Direction::In) {
        TransitInEnded();
    } else {
        TransitOutEnded();
    }
}

float BaseAnimation::DurationOf(Direction direction) const {
    return direction == Direction::In ? _transitInDuration : _transitOutDuration;
}

}  // namespace Zorvala
