#pragma once

#include "Base/DateTime.h"
#include "Engine/Core/Event.h"
#include "Game/Data/InstanceItem.h"

namespace Zorvala {

class DItemRegeneration;

/// Watches the time at which the server will next refill one item. It never adds items itself.
class ItemRegeneration : public Object {
public:
    /// The due time has passed. Raised once for each time that the server gave.
    Event<Ref<ItemRegeneration>> RegeneratedEvt;

    explicit ItemRegeneration(const DItemRegeneration* dItemRegeneration) : _dItemRegeneration(dItemRegeneration) {}

    int ItemId() const;
    /// One refill's worth.
    Ref<InstanceItem> Resource() const;
    bool CanCheck() const { return _doCheck; }
    /// Whether the item is below its cap. Finding it full disarms the timer until the next server time.
    bool IsRegenerating();
    /// Seconds until the due time, negative once it has passed; -1 before any time has arrived.
    float GetNextDuration() const;

    void SetNextTick(DateTime time);
    void CheckTick();

private:
    const DItemRegeneration* _dItemRegeneration;
    std::optional<DateTime> _nextTick;
    bool _doCheck = false;
};

}  // namespace Zorvala
