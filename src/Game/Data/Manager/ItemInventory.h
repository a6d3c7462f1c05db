#pragma once

#include "Game/Data/InstanceItem.h"
#include "Game/Data/Manager/StackableInstanceResourceInventory.h"

namespace Zorvala {

/// The player's items by ItemType, and their caps. It never limits a quantity itself.
class ItemInventory : public StackableInstanceResourceInventory<InstanceItem> {
public:
    using StackableInstanceResourceInventory::GetResourceByTypeId;

    static ItemInventory& Instance();

    Ref<InstanceItem> GetResourceByTypeId(ItemType itemType) const {
        return GetResourceByTypeId(static_cast<int>(itemType));
    }

    /// 0 means no cap. That of the machine tokens includes the star milestones' bonus.
    int GetResourceLimitCap(ItemType itemType) const;
    int GetResourceLimitCap(int typeId) const { return GetResourceLimitCap(static_cast<ItemType>(typeId)); }
    /// Includes the VIP bonus.
    int GetShieldLimitCap() const;
    bool ReachedCapLimit(int typeId) const;
};

}  // namespace Zorvala
