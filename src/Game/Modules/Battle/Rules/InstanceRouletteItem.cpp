/*
 * Answers questions about a slot from its table row, which is looked up anew on each call, so the
 * type tests and icon addresses throw as DRouletteItem does when the row is absent.
 */
#include "Game/Modules/Battle/Rules/InstanceRouletteItem.h"

#include "Base/Guid.h"
#include "Game/Data/RequireRow.h"
#include "Schema/Tables/DRouletteItem.h"

namespace Zorvala {

const std::string& InstanceRouletteItem::Uid() const {
    // Stored once made, so later calls return the same uid. A uid given at construction is kept.
    if (_uid.empty()) _uid = NewGuid();
    return _uid;
}

const DRouletteItem* InstanceRouletteItem::DRouletteItem() const {
    return RequireRow(DRouletteItem::GetEntityByKeyRoulettleItemId(_itemId), "RouletteItem", _itemId);
}

bool InstanceRouletteItem::IsSkill() const {
    return DRouletteItem()->IRouletteItemType() == RouletteItemType::Skill;
}

bool InstanceRouletteItem::IsDisabled() const {
    return DRouletteItem()->IRouletteItemType() == RouletteItemType::Disabled;
}

std::string InstanceRouletteItem::IconAddress() const {
    return DRouletteItem()->GetSIconAssetAddress();
}

std::string InstanceRouletteItem::LargeIconAddress() const {
    return DRouletteItem()->GetSLargeIconAssetAddress();
}

}  // namespace Zorvala
