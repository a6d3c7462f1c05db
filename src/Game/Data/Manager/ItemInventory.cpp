/*
 * Works out item caps from the item table and adds the bonuses that lie outside it, from star
 * milestones for machine tokens and from VIP for shields. The caps are computed on each call, so a
 * changed bonus counts at once.
 */
#include "Game/Data/Manager/ItemInventory.h"

#include "Game/Data/InstanceStarMilestoneGroup.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/IAP/VipManager.h"
#include "Schema/Tables/DItem.h"

namespace Zorvala {

ItemInventory& ItemInventory::Instance() {
    return ZorvalaResourceManager::Instance().ItemInventory();
}

int ItemInventory::GetResourceLimitCap(ItemType itemType) const {
    const auto* row = DItem::GetEntityByKeyItemId(itemType);
    const int cap = row ? row->IResourceCap() : 0;
    if (itemType != ItemType::GachaponToken) return cap;
    // A table cap of 50 with a milestone total of 10 gives 60.
    return cap + MakeRef<InstanceStarMilestoneGroup>(StarMilestoneType::IncreaseGachaponTicketCap)->TotalValue();
}

int ItemInventory::GetShieldLimitCap() const {
    return GetResourceLimitCap(ItemType::GachaponShield) + VipManager::Instance().GetShieldBonus();
}

bool ItemInventory::ReachedCapLimit(int typeId) const {
    const int cap = GetResourceLimitCap(typeId);
    // Without the zero test, an uncapped item would always count as full.
    return cap != 0 && GetResourceQuantityByTypeId(typeId) >= cap;
}

}  // namespace Zorvala
