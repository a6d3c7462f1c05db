#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class BattlePetView;

/// What one status effect looks like on a pet. It is hidden until the pet has the effect.
class BattlePetVfx : public Component {
public:
    void ActivateVfx();
    void DeactivateVfx() { SetActive(false); }

    void DeclareFields(Fields& fields) override;

    /// The part that sits above the pet, if any.
    Ref<Node> TopBoundObject;
    Weak<BattlePetView> PetView;
};

}  // namespace Zorvala
