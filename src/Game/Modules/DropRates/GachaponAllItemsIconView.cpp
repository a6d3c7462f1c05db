/*
 * Shows a drop's resource on its icon and uses the quantity label for its state: -1 reads Unlocked
 * in green, while level 5 reads Lv5 in red.
 */
#include "Game/Modules/DropRates/GachaponAllItemsIconView.h"

#include "Base/Format.h"

namespace Zorvala {

ZORVALA_COMPONENT(GachaponAllItemsIconView);

void GachaponAllItemsIconView::UpdateComp(const UnlockableDrop& model, const Ref<ZorvalaResourceIconView>& icon) {
    const auto& [resource, level] = model;
    icon->SetUi(resource);
    icon->SetQuantity(level == kUnlocked ? "<color=green>Unlocked</color>" : Format("<color=red>Lv{0}</color>", level));
    SimplePrefabPoolView::UpdateComp(model, icon);
}

}  // namespace Zorvala
