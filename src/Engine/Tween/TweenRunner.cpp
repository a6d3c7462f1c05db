/*
 * Advances the tweens by index and erases the ended ones only after the pass, so that indexes hold
 * while callbacks run.
 */
#include "Engine/Tween/TweenRunner.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/TweenState.h"

namespace Zorvala {

// The loops go by index up to the count that they found, because callbacks add tweens.

void TweenRunner::KillAll(const Object* target, bool complete) {
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        if (_tweens[i]->Target.Lock() == target) _tweens[i]->Kill(complete);
    }
}

void TweenRunner::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;

    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        try {
            tween.Advance(Time::Delta());
        } catch (...) {
            // A tween that throws ends without completing, and the others still advance.
            tween.Kill(false);
            ReportError("A tween", std::current_exception());
        }
    }
    std::erase_if(_tweens, [](const auto& tween) {
        // A tween whose target is gone is inactive but not yet ended; killing it releases its
        // functions and its predecessors.
        if (!tween->IsActive()) tween->Kill(false);
        return !tween->IsActive();
    });
}

void TweenRunner::OnShutdown() {
    for (const auto& tween : std::exchange(_tweens, {})) tween->Kill(false);
}

}  // namespace Zorvala
