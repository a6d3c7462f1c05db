/*
 * Reads an item's name and icons from its table row, found by type id on each call, and falls back
 * to empty strings without a row. The cap comes from ItemInventory, so it does not depend on the
 * row here.
 */
#include "Game/Data/InstanceItem.h"

#include "Game/Data/Manager/ItemInventory.h"
#include "Schema/Tables/DItem.h"

namespace Zorvala {

const DItem* InstanceItem::DItem() const {
    return DItem::GetEntityByKeyItemId(TypeId());
}

std::string InstanceItem::Name() const {
    return DItem() ? DItem()->name() : "";
}

std::string InstanceItem::IconAddress96() const {
    return DItem() ? DItem()->GetSIcon96AssetAddress() : "";
}

std::string InstanceItem::IconAddress340() const {
    return DItem() ? DItem()->GetSIconAssetAddress() : "";
}

int InstanceItem::ResourceCap() const {
    return ItemInventory::Instance().GetResourceLimitCap(TypeId());
}

}  // namespace Zorvala
