/*
 * Runs the refill timers from table row to server request. Init() builds them,
 * UpdateItemRegenTimers() arms them with the player's due times, and SlowUpdate() polls them. A
 * timer that falls due triggers a request for the player's data, and stays disarmed until it is
 * given a time again.
 */
#include "Game/Data/Manager/ItemRegenerationManager.h"

#include "Base/Text.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DItemRegeneration.h"

namespace Zorvala {

Task<> ItemRegenerationManager::Init() {
    // A second call would otherwise replace the armed timers with unarmed ones. Clear() lifts this
    // guard.
    if (_inited) co_return;
    for (const auto* row : DItemRegeneration::All()) {
        const auto timer = MakeRef<ItemRegeneration>(row);
        timer->RegeneratedEvt.Add(this, &ItemRegenerationManager::ItemRegenerationOnRegeneratedEvt);
        _itemRegenerations[row->IRegenerationId()] = timer;
    }
    _inited = true;
}

void ItemRegenerationManager::Clear() {
    _inited = false;
    _itemRegenerations.clear();
}

void ItemRegenerationManager::UpdateItemRegenTimers() {
    const auto player = InstancePlayer::Current();
    if (!player || !player->SGameUser().ItemsRegens) return;

    for (const auto& [key, time] : *player->SGameUser().ItemsRegens) {
        // The keys are item ids as text; one that is not a number or has no timer is skipped.
        const auto itemId = ParseInt(key);
        const auto timer = itemId ? GetItemRegenerationByItemId(*itemId) : nullptr;
        if (timer) timer->SetNextTick(time);
    }
}

void ItemRegenerationManager::SlowUpdate() {
    for (const auto& timer : _itemRegenerations.Values()) timer->CheckTick();
}

Ref<ItemRegeneration> ItemRegenerationManager::GetItemRegenerationByItemId(int itemId) const {
    for (const auto& [id, timer] : _itemRegenerations) {
        if (timer->ItemId() == itemId) return timer;
    }
    return nullptr;
}

void ItemRegenerationManager::ItemRegenerationOnRegeneratedEvt(Ref<ItemRegeneration> timer) {
    // The request is not awaited, so listeners to the event below may still see the old
    // quantities.
    APIManager::Instance().DoServerCall([](APIManager& api) { return api.GetSelfAsync(); }).Forget();
    RegeneratedEvt(timer);
}

}  // namespace Zorvala
