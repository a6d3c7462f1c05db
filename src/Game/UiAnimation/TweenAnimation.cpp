/*
 * Runs a transit as one tween between the base's delays, and can put the target in its out state
 * when first enabled.
 */
#include "Game/UiAnimation/TweenAnimation.h"

namespace Zorvala {

void TweenAnimation::DeclareFields(Fields& fields) {
    BaseAnimation::DeclareFields(fields);
    fields.Optional("setOutOnStart", _setOutOnStart);
    fields.Optional("inEase", _transitInEase);
    fields.Optional("outEase", _transitOutEase);
}

void TweenAnimation::OnEnable() {
    if (std::exchange(_setOutOnStart, false)) ApplyOutStateOnStart();
}

Task<> TweenAnimation::TransitAsync(Direction direction) {
    co_await BeginTransitAsync(direction);
    // Comes after the start delay, so an earlier tween plays on until then.
    DoKill();
    // Leaving here skips the end delay and the ended event.
    if ((IsDestroyed() && EndsWhenDestroyed()) || !LookUpTarget()) co_return;

    _tweener =
        StartTween(direction, DurationOf(direction), direction == Direction::In ? _transitInEase : _transitOutEase);
    co_await _tweener;
    co_await EndTransitAsync(direction);
}

}  // namespace Zorvala
