#pragma once

#include "Engine/Core/Task.h"

namespace Zorvala {

/// Something that is played in and out: a page or an animation.
class ITransitable {
public:
    virtual ~ITransitable() = default;

    virtual void TransitInStarted() = 0;
    virtual void TransitOutStarted() = 0;
    virtual void TransitInEnded() = 0;
    virtual void TransitOutEnded() = 0;
    virtual Task<> TransitInAsync() = 0;
    virtual Task<> TransitOutAsync() = 0;
};

}  // namespace Zorvala
