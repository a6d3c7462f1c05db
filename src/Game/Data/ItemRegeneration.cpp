/*
 * Pairs one regeneration row with the due time last given by the server. SetNextTick() arms the
 * timer, and CheckTick(), called repeatedly, raises the event once the server's clock has passed
 * that time.
 */
#include "Game/Data/ItemRegeneration.h"

#include "Game/Data/Manager/ItemInventory.h"
#include "Game/Server/DateTimeManager.h"
#include "Schema/Tables/DItemRegeneration.h"

namespace Zorvala {

int ItemRegeneration::ItemId() const {
    return static_cast<int>(_dItemRegeneration->IItemId());
}

Ref<InstanceItem> ItemRegeneration::Resource() const {
    return InstanceResourceFactory::CreateItem(ItemId(), _dItemRegeneration->IAmount());
}

bool ItemRegeneration::IsRegenerating() {
    const auto& items = ItemInventory::Instance();
    const bool belowCap = items.GetResourceQuantityByTypeId(ItemId()) < items.GetResourceLimitCap(ItemId());
    if (!belowCap) _doCheck = false;
    return belowCap;
}

float ItemRegeneration::GetNextDuration() const {
    if (!_nextTick) return -1;
    return static_cast<float>((*_nextTick - DateTimeManager::Instance().GetServerTimestamp()).TotalSeconds());
}

void ItemRegeneration::SetNextTick(DateTime time) {
    _nextTick = time;
    _doCheck = true;
}

void ItemRegeneration::CheckTick() {
    // The armed flag is tested first: only SetNextTick() sets it, along with the time, so
    // _nextTick holds a value when it is dereferenced.
    if (!_doCheck || !IsRegenerating() || DateTimeManager::Instance().GetServerTimestamp() <= *_nextTick) return;
    // Disarmed before the event, so that a handler which sets a new time leaves the timer armed.
    _doCheck = false;
    RegeneratedEvt(this);
}

}  // namespace Zorvala
