#pragma once

#include "Game/Modules/Battle/Hud/BattlePetIconView.h"
#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

class BattlePet;

/// The row of a pet's effects.
class BattlePetIconsView : public SimplePrefabPoolView<BattlePetIcon, BattlePetIconView> {
public:
    /// Its buffs and debuffs, then its status effects.
    void SetPet(const BattlePet& pet);
    void UpdateComp(const BattlePetIcon& model, const Ref<BattlePetIconView>& comp) override;
};

}  // namespace Zorvala
