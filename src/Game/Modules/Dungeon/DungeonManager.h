#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Game/Runtime/BaseManager.h"
#include "Schema/Enums.h"
#include "Schema/Wire/Battle.h"
#include "Schema/Wire/Envelopes.h"

namespace Zorvala {

class InstanceDungeon;

/// The client's copy of the daily dungeons, with the three calls that change them.
class DungeonManager : public BaseManager<DungeonManager> {
public:
    Event<> DungeonsUpdatedEvt;
    Event<Ref<InstanceDungeon>> DungeonUpdatedEvt;

    void UpdateDungeonResponses(const std::vector<SDailyDungeon>& dungeonResponses);
    void UpdateDungeonResponses(const SDailyDungeon& sDailyDungeon);
    void Clear() { _instanceDungeons.clear(); }

    std::vector<Ref<InstanceDungeon>> GetAllDungeons() const { return _instanceDungeons.Values(); }
    /// Whether some unlocked dungeon has a key or an ad entry left.
    bool HasDungeonAvailable() const;

    /// Both give nothing when the server refuses or does not answer.
    Task<std::optional<DailyDungeonResult>> ApiCompleteDungeon(Ref<InstanceDungeon> dungeon, int level,
                                                               DailyDungeonUsageType usageType, int petUsedId);
    Task<std::optional<DailyDungeonResult>> ApiSweepDungeon(Ref<InstanceDungeon> dungeon, int level,
                                                            DailyDungeonUsageType usageType);
    Task<> ApiSetLastAttempt(Ref<InstanceDungeon> dungeon, int level);

private:
    std::optional<DailyDungeonResult> TakeResult(const GameUserResponse<DailyDungeonResult>& answer);

    OrderedMap<int, Ref<InstanceDungeon>> _instanceDungeons;
};

}  // namespace Zorvala
