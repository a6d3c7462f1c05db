#pragma once

#include "Engine/Core/Time.h"
#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

/// Raises a tick, with its running count, for each second of frame time.
class TickManager : public BaseManager<TickManager> {
public:
    int CurrentTick() const { return _slowTickCounter; }
    /// Raises one tick now.
    void SlowTick() { SlowTickEvt(++_slowTickCounter); }

    Event<int> SlowTickEvt;

private:
    void Update() override {
        _tickDelta += Time::Delta();
        while (_tickDelta > 1) {
            _tickDelta -= 1;
            SlowTick();
        }
    }

    int _slowTickCounter = 0;
    float _tickDelta = 0;
};

}  // namespace Zorvala
