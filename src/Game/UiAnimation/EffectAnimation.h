#pragma once

#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

/// An animation whose transits start or stop an effect and then only wait, so that a group can time it like any other.
class EffectAnimation : public BaseAnimation {
public:
    Task<> TransitInAsync() override { return TransitAsync(Direction::In); }
    Task<> TransitOutAsync() override { return TransitAsync(Direction::Out); }

protected:
    virtual void Trigger(Direction direction) = 0;

private:
    Task<> TransitAsync(Direction direction);
};

}  // namespace Zorvala
