#pragma once

#include "Engine/Tween/Ease.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

class GachaponEnvironmentLoader;

/// An animation whose in transit brings the pets of a machine's environment in, one after the other.
class GachaponUnlockStageView : public BaseAnimation {
public:
    Task<> TransitInAsync() override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<GachaponEnvironmentLoader> _environmentLoader;
    float _petFadeDuration = 0, _petFadeInterval = 0;
    Ease _petMoveEase = Ease::Linear, _petFadeEase = Ease::Linear;
};

}  // namespace Zorvala
