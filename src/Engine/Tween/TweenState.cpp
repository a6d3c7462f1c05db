/*
 * Turns elapsed time into a loop number and a progress, and writes the eased result. Advance
 * waits, writes or ends the tween through Kill.
 */
#include "Engine/Tween/TweenState.h"

namespace Zorvala {
namespace {

// Frame lengths that add up to a duration exactly fall a hair short of it in floating point.
constexpr double kTolerance = 1e-5;

}  // namespace

void TweenState::Advance(float seconds) {
    // No time is counted while the predecessor runs, so the delay starts after it.
    if (Previous && Previous->IsActive() && IsActive()) return;
    if (!IsActive() || (Previous && !Previous->_completed)) return Kill(false);

    _elapsed += seconds;
    const double played = _elapsed - Delay;
    if (played < 0) return;
    if (Duration <= 0 || (Loops != Tween::kForever && played + kTolerance >= Loops * double(Duration))) {
        return Kill(true);
    }
    // With a Duration of 0.5, a played time of 0.7 gives 1.4: loop 1 at progress 0.4, which Yoyo
    // turns into 0.6.
    const double loops = played / Duration;
    Write(FloorToInt(loops), static_cast<float>(loops - std::floor(loops)));
}

void TweenState::Kill(bool complete) {
    complete = complete && IsActive();
    if (const auto previous = std::exchange(Previous, nullptr)) previous->Kill(complete);
    // Endless tweens finish as loop 0; two Yoyo loops finish as loop 1, back at the start.
    if (complete) Write(std::max(Loops, 1) - 1, 1);

    // Copied before End clears it, and called last, when the tween is already inactive.
    const Callback<> onComplete = complete ? OnComplete : nullptr;
    _completed = _completed || complete;
    End();
    onComplete();
}

void TweenState::Write(int loop, float progress) {
    if (!IsActive()) return;
    const Ref<Object> keepTarget = Target.Lock();
    if (!_write) _write = std::make_shared<Tween::Writer>(Begin());

    const bool backwards = Looping == LoopType::Yoyo && loop % 2 == 1;
    const auto keepWriter = _write;  // Writing may kill this very tween.
    (*keepWriter)(Easing(backwards ? 1 - progress : progress));
}

void TweenState::End() {
    _ended = true;
    Begin = nullptr;
    OnComplete = nullptr;
    _write = nullptr;
}

}  // namespace Zorvala
