/*
 * Holds what a tween needs between frames: its settings, its link to a predecessor and its
 * progress.
 */
#pragma once

#include "Engine/Tween/Tween.h"

namespace Zorvala {

/// One running tween, shared by its handles and the runner.
struct TweenState {
    void Advance(float seconds);
    void Kill(bool complete);
    // The target is held weakly, so its destruction makes the tween inactive before End runs.
    bool IsActive() const { return !_ended && Target; }

    Weak<Object> Target;
    std::function<Tween::Writer()> Begin;
    Curve Easing;
    float Duration = 0;
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Callback<> OnComplete;
    std::shared_ptr<TweenState> Previous;

private:
    void Write(int loop, float progress);
    void End();

    std::shared_ptr<Tween::Writer> _write;
    double _elapsed = 0;
    bool _ended = false;
    // Stays false after a plain kill, which then ends the follower too.
    bool _completed = false;
};

}  // namespace Zorvala
