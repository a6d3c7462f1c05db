#pragma once

#include "Schema/Enums.h"
#include "Schema/Wire/Account.h"
#include "Schema/Wire/PetFusionData.h"
#include "Schema/Wire/Shared.h"

namespace Zorvala {

/// One capsule machine: its level and the rolls counted towards its pity roll.
struct SUserGacha {
    int Level = 0;
    int PullCount = 0;
    ZORVALA_JSON(Level, PullCount);
};

/// One owned pet.
struct SUserPet {
    int Level = 0;
    int Stars = 0;
    bool IsAlive = false;
    ZORVALA_JSON(Level, Stars, IsAlive);
};

/// One owned fused pet.
struct SUserPetFusion {
    int Stars = 0;
    Zorvala::PetFusionData PetFusionData;
    ZORVALA_JSON(Stars, PetFusionData);
};

/// One monster of the adventure stage.
struct SUserMonster {
    int IMonsterId = 0;
    bool Locked = false;
    ZORVALA_JSON(IMonsterId, Locked);
};

/// The player's adventure stage.
struct SUserStage {
    int ActiveStageId = 0;
    std::optional<DateTime> ResetTs;
    std::vector<SUserMonster> Monsters;
    ZORVALA_JSON(ActiveStageId, ResetTs, Monsters);
};

/// The energy limit and its reset.
struct SUserEnergy {
    int Max = 0;
    std::optional<DateTime> ResetTs;
    ZORVALA_JSON(Max, ResetTs);
};

/// The raid limit, its reset and the level reached in each raid.
struct SUserRaid {
    int Max = 0;
    std::optional<DateTime> ResetTs;
    OrderedMap<std::string, int> Levels;
    ZORVALA_JSON(Max, ResetTs, Levels);
};

/// A machine boss that the player has beaten.
struct DefeatedBoss {
    int PetId = 0;
    std::string Uid;
    int RetryCounter = 0;
    ZORVALA_JSON(PetId, Uid, RetryCounter);
};

/// The current day of one daily-login calendar; the days before it count as claimed.
struct SCalendarProgress {
    bool IsClaimed = false;
    int CurrentRewardId = 0;
    ZORVALA_JSON(IsClaimed, CurrentRewardId);
};

/// The calendars by id, and the next daily reset.
struct SUserCalendar {
    OrderedMap<std::string, SCalendarProgress> Progress;
    std::optional<DateTime> NextCheckTs;
    ZORVALA_JSON(Progress, NextCheckTs);
};

/// The player's state in one season event. The plain reward texts are superseded by the displays.
struct SEvent {
    int EventId = 0;
    int CurrentMilestoneIndex = 0;
    std::vector<std::string> Rewards;
    std::string EventPointsRewards;
    std::vector<SRewardDisplay> EventPointRewardDisplays;
    std::string MilestoneRewards;
    std::vector<SRewardDisplay> MilestoneRewardDisplays;
    std::string LeaderboardRewards;
    std::vector<SRewardDisplay> LeaderboardRewardDisplays;
    ZORVALA_JSON(EventId, CurrentMilestoneIndex, Rewards, EventPointsRewards, EventPointRewardDisplays,
                 MilestoneRewards, MilestoneRewardDisplays, LeaderboardRewards, LeaderboardRewardDisplays);
};

/// One offer of the exchange shop, and how many of it remain.
struct SShopItem {
    std::string Uid;
    int ItemId = 0;
    int Quantity = 0;
    ZORVALA_JSON(Uid, ItemId, Quantity);
};

/// The exchange shop.
struct SShop {
    int ShopId = 0;
    std::optional<DateTime> NextResetTs;
    OrderedMap<std::string, int> Items;
    std::vector<SShopItem> ShopItems;
    ZORVALA_JSON(ShopId, NextResetTs, Items, ShopItems);
};

/// The player's state of one bundle; `Total` counts the purchases.
struct SBundle {
    std::optional<DateTime> SStartDate;
    std::optional<DateTime> SEndDate;
    int Total = 0;
    std::optional<DateTime> ResetTs;
    std::optional<DateTime> CooldownTs;
    ZORVALA_JSON(SStartDate, SEndDate, Total, ResetTs, CooldownTs);
};

/// Who the player is. An absent `AuthType` means a guest.
struct SGameUserBase {
    std::string Uid;
    std::string DisplayName;
    int Level = 0;
    int TalentLevel = 0;
    std::optional<Zorvala::AuthType> AuthType;
    ZORVALA_JSON(Uid, DisplayName, Level, TalentLevel, AuthType);
};

/// The player's snapshot. An absent member leaves that part of the client's state alone; quantities are absolute.
struct SGameUser : SGameUserBase {
    GenderType Gender = GenderType::None;
    std::optional<DateTime> DisplayNameLastChangedTs;
    std::optional<OrderedMap<std::string, int64_t>> Items;
    std::optional<OrderedMap<std::string, DateTime>> ItemsRegens;
    std::optional<OrderedMap<std::string, int>> DailyDungeonKeys;
    std::optional<OrderedMap<std::string, int>> PetShards;
    std::optional<OrderedMap<std::string, SUserGacha>> Gachas;
    std::optional<OrderedMap<std::string, SUserPet>> Pets;
    std::optional<OrderedMap<std::string, SUserPetFusion>> FusionPets;
    std::optional<OrderedMap<std::string, int>> PetEssences;
    std::optional<OrderedMap<std::string, int>> PetCatchers;
    /// Replaces the client's whole table.
    std::optional<OrderedMap<std::string, float>> PetCatchPities;
    std::optional<OrderedMap<std::string, int>> EventMilestonePoints;
    std::optional<OrderedMap<std::string, int>> PetFusionTierTokens;
    std::optional<OrderedMap<std::string, int>> PetEvolveMaterials;
    std::optional<OrderedMap<std::string, int>> Talents;
    std::optional<SUserStage> Stage;
    std::optional<SUserEnergy> Energy;
    std::optional<OrderedMap<std::string, SUserQuest>> Quests;
    std::optional<DateTime> DailyResetTs;
    std::optional<SUserRaid> Raid;
    int ArenaWins = 0;
    int PetCollected = 0;
    std::optional<std::vector<int>> UnlockedAlbums;
    std::optional<std::vector<DefeatedBoss>> DefeatedBosses;
    std::optional<int> TotalPetStars;
    std::optional<int> LifePoints;
    std::optional<int> FreeRolls;
    std::optional<SUserCalendar> Calendar;
    std::optional<OrderedMap<std::string, int>> Chests;
    std::optional<std::vector<SEvent>> Events;
    std::optional<std::vector<int>> CompletedTrials;
    std::optional<SShop> Shop;
    std::optional<std::vector<int>> AvatarIds;
    std::optional<std::vector<int>> FrameIds;
    std::optional<std::vector<int>> EmblemIds;
    std::optional<std::vector<int>> BackgroundIds;
    /// Keyed "group:bundle".
    std::optional<OrderedMap<std::string, SBundle>> Bundles;
    std::optional<int> VipLevel;
    std::optional<std::vector<int>> ClaimedVipLevelRewards;
    std::optional<int> MiniGameAttackAdsViewedCount;
    std::optional<int> MiniGameStealAdsViewedCount;
    std::optional<int> MiniGameDiscoveryAdsViewedCount;
    /// Replaces the client's whole table.
    std::optional<OrderedMap<std::string, std::string>> Settings;
    ZORVALA_JSON_EXTENDS(SGameUserBase, Gender, DisplayNameLastChangedTs, Items, ItemsRegens, DailyDungeonKeys,
                         PetShards, Gachas, Pets, FusionPets, PetEssences, PetCatchers, PetCatchPities,
                         EventMilestonePoints, PetFusionTierTokens, PetEvolveMaterials, Talents, Stage, Energy, Quests,
                         DailyResetTs, Raid, ArenaWins, PetCollected, UnlockedAlbums, DefeatedBosses, TotalPetStars,
                         LifePoints, FreeRolls, Calendar, Chests, Events, CompletedTrials, Shop, AvatarIds, FrameIds,
                         EmblemIds, BackgroundIds, Bundles, VipLevel, ClaimedVipLevelRewards,
                         MiniGameAttackAdsViewedCount, MiniGameStealAdsViewedCount, MiniGameDiscoveryAdsViewedCount,
                         Settings);
};

/// The answer of the achievements read.
struct SUserQuestResult {
    std::optional<OrderedMap<std::string, SUserQuest>> Quests;
    std::optional<DateTime> DailyResetTs;
    ZORVALA_JSON(Quests, DailyResetTs);
};

/// The holdings alone. It travels bare, without an envelope.
struct SResource {
    std::optional<OrderedMap<std::string, int64_t>> Items;
    std::optional<OrderedMap<std::string, DateTime>> ItemsRegens;
    std::optional<OrderedMap<std::string, SUserPet>> Pets;
    std::optional<OrderedMap<std::string, int>> PetShards;
    std::optional<OrderedMap<std::string, int>> PetEssences;
    std::optional<OrderedMap<std::string, int>> PetEvolveMaterials;
    ZORVALA_JSON(Items, ItemsRegens, Pets, PetShards, PetEssences, PetEvolveMaterials);
};

}  // namespace Zorvala
