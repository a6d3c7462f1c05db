#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Core/Task.h"
#include "Game/Data/ItemRegeneration.h"
#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

/// Keeps one timer for each item that refills, and asks the server for a fresh snapshot when one falls due.
class ItemRegenerationManager : public BaseManager<ItemRegenerationManager> {
public:
    /// A refresh has been asked for on behalf of this timer.
    Event<Ref<ItemRegeneration>> RegeneratedEvt;

    /// Builds the timers, once a sign-in.
    Task<> Init();
    void Clear();
    /// Arms the timers from the current player's latest snapshot.
    void UpdateItemRegenTimers();
    void SlowUpdate() override;

    /// Each gives none when there is no such timer.
    Ref<ItemRegeneration> GetItemRegenerationByItemId(int itemId) const;
    Ref<ItemRegeneration> GetItemRegeneration(int regenerationId) const {
        return _itemRegenerations.GetOr(regenerationId);
    }

private:
    void ItemRegenerationOnRegeneratedEvt(Ref<ItemRegeneration> timer);

    OrderedMap<int, Ref<ItemRegeneration>> _itemRegenerations;
    bool _inited = false;
};

}  // namespace Zorvala
