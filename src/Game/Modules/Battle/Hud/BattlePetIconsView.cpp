/*
 * Turns a pet's buff counts and status effects into one list of icon models, which SetModels takes
 * and UpdateComp draws view by view.
 */
#include "Game/Modules/Battle/Hud/BattlePetIconsView.h"

#include "Game/Modules/Battle/Rules/BattlePet.h"

namespace Zorvala {

ZORVALA_COMPONENT(BattlePetIconsView);

void BattlePetIconsView::SetPet(const BattlePet& pet) {
    std::vector<BattlePetIcon> icons;
    for (const auto& [stat, count] : pet.BuffStats()) {
        // A count of 0 gets no icon; a negative one does.
        if (count != 0) icons.emplace_back(stat, count);
    }
    for (const auto& [type, effect] : pet.StatusEffects()) icons.emplace_back(effect);
    SetModels(std::move(icons));
}

void BattlePetIconsView::UpdateComp(const BattlePetIcon& model, const Ref<BattlePetIconView>& comp) {
    SimplePrefabPoolView::UpdateComp(model, comp);
    comp->SetUi(model);
}

}  // namespace Zorvala
