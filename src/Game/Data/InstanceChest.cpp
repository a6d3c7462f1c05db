/*
 * Looks up the chest's table row by type id at each read, falling back to neutral values when
 * there is none.
 */
#include "Game/Data/InstanceChest.h"

#include "Schema/Tables/DChest.h"

namespace Zorvala {

const DChest* InstanceChest::DChest() const {
    return DChest::GetEntityByKeyChestPK(TypeId());
}

Rarity InstanceChest::Rarity() const {
    // An unknown chest has no rarity, rather than an error.
    return DChest() ? DChest()->IRarity() : Rarity::None;
}

std::string InstanceChest::IconAddress96() const {
    return DChest() ? DChest()->GetSIcon96AssetAddress() : "";
}

std::string InstanceChest::IconAddress340() const {
    return DChest() ? DChest()->GetSIconAssetAddress() : "";
}

}  // namespace Zorvala
