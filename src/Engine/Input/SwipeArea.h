#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

/// One stroke of a finger.
struct Swipe {
    /// In degrees from 0 up to 360, anticlockwise from the right: 90 is straight up.
    float Angle = 0;
    float Distance = 0;
};

/// Reports the swipes that start on its node.
class SwipeArea : public Component, public IDragHandler {
public:
    void DeclareFields(Fields& fields) override;
    void OnEndDrag(const PointerEvent& event) override;

    Event<Swipe> SwipedEvt;

private:
    float _minDistance = 100;
};

}  // namespace Zorvala
