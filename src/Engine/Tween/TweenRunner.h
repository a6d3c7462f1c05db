#pragma once

#include "Engine/Core/World.h"

namespace Zorvala {

struct TweenState;

/// Advances every tween once a frame, in the order in which they were made.
class TweenRunner : public FrameSystem {
public:
    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void KillAll(const Object* target, bool complete);

    void OnFrame(FramePhase phase) override;
    void OnShutdown() override;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace Zorvala
