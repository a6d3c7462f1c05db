#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;

/// The bar of the attack's countdown.
class MiniGameAttackTimer : public Component {
public:
    void SetTimer(float progress);
    void RunTo(float progress, float seconds);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Image> _timerFill;
};

}  // namespace Zorvala
