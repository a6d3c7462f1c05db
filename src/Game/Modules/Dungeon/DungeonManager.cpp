/*
 * Keeps one shared object per dungeon id in step with the server's records. Lists, finished
 * battles, sweeps and last-attempt calls all end in the single-record update, which changes the
 * stored object and then announces it. Pages can therefore hold on to a dungeon and redraw on the
 * event instead of fetching it again.
 */
#include "Game/Modules/Dungeon/DungeonManager.h"

#include "Base/Format.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/MainAppLog.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DDailyDungeon.h"

namespace Zorvala {

void DungeonManager::UpdateDungeonResponses(const std::vector<SDailyDungeon>& dungeonResponses) {
    // DungeonUpdatedEvt fires for each accepted record, DungeonsUpdatedEvt once at the end, even
    // for an empty list. Dungeons that the list leaves out stay stored.
    for (const SDailyDungeon& record : dungeonResponses) UpdateDungeonResponses(record);
    DungeonsUpdatedEvt();
}

void DungeonManager::UpdateDungeonResponses(const SDailyDungeon& sDailyDungeon) {
    const int id = sDailyDungeon.DungeonId;
    // A known dungeon is changed in place, so references held elsewhere see the new data. A new id
    // is stored only when the tables have a row for it; otherwise it is logged and no event fires.
    if (const auto* known = _instanceDungeons.Find(id)) {
        (*known)->UpdateData(sDailyDungeon);
    } else if (DDailyDungeon::GetEntityByKeyDailyDungeonId(id)) {
        _instanceDungeons[id] = MakeRef<InstanceDungeon>(sDailyDungeon);
    } else {
        return MainAppLog::LogError("DungeonManager", Format("Unknown dungeon {0}", id));
    }
    DungeonUpdatedEvt(_instanceDungeons.at(id));
}

bool DungeonManager::HasDungeonAvailable() const {
    return std::ranges::any_of(GetAllDungeons(), [](const auto& dungeon) {
        return dungeon->IsUnlocked() && (dungeon->HasKey() || dungeon->CanWatchAds());
    });
}

Task<std::optional<DailyDungeonResult>> DungeonManager::ApiCompleteDungeon(Ref<InstanceDungeon> dungeon, int level,
                                                                           DailyDungeonUsageType usageType,
                                                                           int petUsedId) {
    co_return TakeResult(co_await APIManager::Instance().DoServerCall(
        [=](APIManager& api) { return api.CompleteDailyDungeon(dungeon->DungeonId(), level, petUsedId, usageType); }));
}

Task<std::optional<DailyDungeonResult>> DungeonManager::ApiSweepDungeon(Ref<InstanceDungeon> dungeon, int level,
                                                                        DailyDungeonUsageType usageType) {
    co_return TakeResult(co_await APIManager::Instance().DoServerCall(
        [=](APIManager& api) { return api.SweepDailyDungeon(dungeon->DungeonId(), level, usageType); }));
}

Task<> DungeonManager::ApiSetLastAttempt(Ref<InstanceDungeon> dungeon, int level) {
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [=](APIManager& api) { return api.SetLastAttempt(dungeon->DungeonId(), level); });
    if (answer.IsOk()) UpdateDungeonResponses(*answer.Value);
}

std::optional<DailyDungeonResult> DungeonManager::TakeResult(const GameUserResponse<DailyDungeonResult>& answer) {
    if (!answer.IsOk()) return std::nullopt;
    // The answer may come without a dungeon. When it has one, it is stored before the result is
    // returned, so the awaiting caller already sees the new state.
    if (answer.Value->Dungeon) UpdateDungeonResponses(*answer.Value->Dungeon);
    return answer.Value;
}

}  // namespace Zorvala
