#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Enums.h"

namespace Zorvala {

class BattlePetView;

/// What one status effect looks like on a pet. It is hidden until the pet has that effect.
class BattlePetVfx : public Component {
public:
    void ActivateVfx();
    void DeactivateVfx() { SetActive(false); }

    void DeclareFields(Fields& fields) override;

    StatusEffectType Type = StatusEffectType::None;
    /// The part that sits above the pet, if there is one.
    Ref<Node> TopBoundObject;
    Weak<BattlePetView> PetView;

private:
    void OnCreate() override;
};

}  // namespace Zorvala
