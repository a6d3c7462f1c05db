#pragma once

#include "Schema/Wire/Shared.h"

namespace Zorvala {

/// A throw at a beaten pet. `Uid` names the battle or mini game; 0 stands for no pet or no catcher.
struct SCatchRequest {
    std::optional<std::string> Uid;
    int UsedPetId = 0;
    int PetId = 0;
    int CatcherTypeId = 0;
    ZORVALA_JSON(Uid, UsedPetId, PetId, CatcherTypeId);
};

/// A further throw after the failed catch `CatchUid`.
struct SCatchRetryRequest {
    std::optional<std::string> CatchUid;
    int CatcherTypeId = 0;
    ZORVALA_JSON(CatchUid, CatcherTypeId);
};

/// The outcome of one throw.
struct SCatch : SData {
    int BallRarity = 0;
    bool CatchSuccess = false;
    /// Further throws that are included in this catch.
    int CatchMultiplierLeft = 0;
    int CurrentRetry = 0;
    std::vector<SRewardDisplay> Rewards;
    ZORVALA_JSON_EXTENDS(SData, BallRarity, CatchSuccess, CatchMultiplierLeft, CurrentRetry, Rewards);
};

/// The outcome of a capture, in short.
struct CaptureResult {
    bool Success = false;
    int PetId = 0;
    int RouletteItemId = 0;
    ZORVALA_JSON(Success, PetId, RouletteItemId);
};

/// One trial mission won, and the pet that won it.
struct STrialMissionCompleteRequest {
    int MissionId = 0;
    int UsedPetId = 0;
    ZORVALA_JSON(MissionId, UsedPetId);
};

/// The player's state of one daily dungeon; `CurrentAdsCount` is the ad-paid runs that remain.
struct SDailyDungeon {
    int DungeonId = 0;
    int LatestClearLevel = 0;
    int LastAttemptedLevel = 0;
    int CurrentKeyCount = 0;
    int CurrentAdsCount = 0;
    ZORVALA_JSON(DungeonId, LatestClearLevel, LastAttemptedLevel, CurrentKeyCount, CurrentAdsCount);
};

/// What a dungeon run or sweep gave, and the dungeon's new state.
struct DailyDungeonResult {
    std::optional<SDailyDungeon> Dungeon;
    std::vector<SRewardDisplay> Rewards;
    ZORVALA_JSON(Dungeon, Rewards);
};

/// The levels of one raid. The client keeps it for itself; it never travels.
struct SRaid : SData {
    SRaid() = default;
    SRaid(int raidId, int unlockedLevel, int lastAttemptedLevel)
        : RaidId(raidId), UnlockedLevel(unlockedLevel), LastAttemptedLevel(lastAttemptedLevel) {}

    int RaidId = 0;
    int UnlockedLevel = 0;
    int LastAttemptedLevel = 0;
};

}  // namespace Zorvala
