#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Zorvala {

class BattlePet;
class ProgressBar;

/// A bar that reads a pet's health, and runs to each new value.
class HpBarView : public Component {
public:
    void SetUi(const Ref<BattlePet>& battlePet);
    void SetUi(int currentValue, int maxValue);
    /// A full bar, at once.
    void SetUi(int hp);

    void DeclareFields(Fields& fields) override;

private:
    void Show(float fraction, int maxValue);

    Ref<ProgressBar> _hpBar;
    Tween _motion;
};

}  // namespace Zorvala
