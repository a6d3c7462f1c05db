#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class FeedbackPlayer;

/// Ticks when a nail knocks the wheel's pin. It sits beside the pin's body.
class PinPhysic : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Ref<FeedbackPlayer> SfxHit;

private:
    void OnCreate() override;
    void OnCollided();

    float _minInterval = 0;
    double _lastColTime = 0;
};

}  // namespace Zorvala
