#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Common/ZorvalaPageParam.h"

namespace Zorvala {

class BaseAnimation;
class InstancePet;
class PetViewUi;

/// Presents a boss that has shown up, then flies it to the menu's boss button.
class PageBossAppearAnimation : public ZorvalaPage<ZorvalaPageParam<Ref<InstancePet>>> {
public:
    Task<> TransitInAsync() override;
    void TransitInEnded() override;
    Task<> TransitOutAsync() override;

    void DeclareFields(Fields& fields) override;

private:
    Task<> CloseLaterAsync();
    Task<> WobbleLaterAsync();

    Ref<PetViewUi> _petViewUi;
    Ref<Node> _petViewHolder, _targetPosition;
    Ref<BaseAnimation> _holderFade;
    float _appearDuration = 0;
    float _flyOutScale = 0;
    float _flyOutDuration = 0;
    float _wobbleDelay = 0;
};

}  // namespace Zorvala
