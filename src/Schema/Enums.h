/*
 * Gives the game's kinds of things fixed numbers, each written out, so reordering a list changes
 * none of them. Zero is None in every enumeration and real values start at 1. The same word can
 * have different numbers in different enumerations, so a stored number means nothing without its
 * type, and a cast from one enumeration to another can silently give a wrong value. EnumName gives
 * a value's name for messages, as GlobalConfig uses it.
 */
#pragma once

#include "Base/Enum.h"

// The game's enumerations. Their numbers are stored in the database and sent over the wire, so they never change.
// The content tools read this file too: rows name these values.

namespace Zorvala {

// The first field of a ResourceText entry is one of these numbers: "3:101:10" reads as PetShard,
// id 101, quantity 10. Code that switches on a parsed type must expect numbers outside this list.
ZORVALA_ENUM(ResourceType, None = 0, Item = 1, Pet = 2, PetShard = 3, PetEvolveMaterial = 4, PetEssence = 5,
             Gachapon = 6, GachaponTicket = 7, Monster = 8, Chest = 9, Avatar = 10, Frame = 11, Emblem = 12,
             Background = 13, FusionPet = 14, PetFusionTierToken = 15, PetCatcher = 16, EventMilestonePoints = 17,
             DailyDungeonKey = 18, LuckyBall = 19);

// Each value is the key of one row that GlobalConfig reads. Reading a value that has no row
// throws, so a new one needs its row in the tables too.
ZORVALA_ENUM(GlobalConfigType, None = 0, AdventureBaseSlot = 1, RollMultiplier = 2, MiniGameBaseGoldForAttack = 3,
             MaxLife = 4, MaxLikeRewards = 5, MaxFriends = 6, MaxFriendRequest = 7, MaxPendingRequest = 8,
             LikeReward = 9, ShieldExchangeRate = 10, MiniGameBaseGoldForSteal = 11, CatchPityRatio = 12,
             CatchPityCap = 13, MiniGameStealDailyAdsLimit = 14, MiniGameAttackDailyAdsLimit = 15,
             MiniGameDiscoveryRetryDailyAdsLimit = 16, LotteryMaxGold = 17, LotteryGoldPerRoll = 18,
             LotteryLuckyBallRollRequirement = 19, LotteryNumDigit = 20, LotteryDailyAdsLimit = 21);

ZORVALA_ENUM(Rarity, None = 0, Normal = 1, Rare = 2, Epic = 3, Unique = 4, Legendary = 5, Mystic1 = 6, Mystic2 = 7,
             Mystic3 = 8);

// EventMilestonePoints is 11 here and 17 in ResourceType, so an item number cannot stand in for a
// resource number.
ZORVALA_ENUM(ItemType, None = 0, Gold = 1, Gem = 2, AccountXp = 3, GachaponToken = 4, CatchPetToken = 5,
             GachaponUpgradeToken = 6, RaidStandardToken = 7, RaidPremiumToken = 8, GachaponShield = 9,
             ShopExchangeTicket = 10, EventMilestonePoints = 11, PetFusionToken = 12, VipPoint = 13, LotteryToken = 14);

ZORVALA_ENUM(Element, None = 0, Fire = 1, Forest = 2, Water = 3, Air = 4, Earth = 5, Light = 6, Dark = 7);

// The four stats that PetRules::CombatPower adds up, in the order of its parameters.
ZORVALA_ENUM(StatType, None = 0, Health = 1, Attack = 2, Defense = 3, Speed = 4);

ZORVALA_ENUM(MissionType, None = 0, Adventure = 1, Arena = 2, Raid = 3, Trials = 4, Dungeon = 5);

// Monster is 1 here, 8 in ResourceType and 2 in GachaPullType.
ZORVALA_ENUM(LoopDropItemType, None = 0, Monster = 1);

ZORVALA_ENUM(GenderType, None = 0, Male = 1, Female = 2);

ZORVALA_ENUM(TalentType, None = 0, AtkBuff = 1, DefBuff = 2, SpeedBuff = 3, CatchBuff = 4, AddSlot = 5);

ZORVALA_ENUM(AchievementType, None = 0, Daily = 1, AllTime = 2, StarQuest = 3);

// GachaponRollType is a value here and also the name of an enumeration further down; each
// enumeration's own scope keeps them apart, as it does the many values called None.
ZORVALA_ENUM(AchievementCategory, None = 0, DailyMilestone = 1, LoginDay = 2, GachaponRoll = 3, GachaponLevelUp = 4,
             GachaponLevelTo = 5, GachaponCollect = 6, BattleCatch = 7, BattleAdventure = 8, BattleAdventureWin = 9,
             BattleArena = 10, BattleArenaWin = 11, BattleArenaTier = 12, BattleRaid = 13, PetLevelUp = 14,
             PetLevelTo = 15, PetFuse = 16, PetTransmute = 17, PetEvolve = 18, PetCollect = 19, PetStarCount = 20,
             CatchPet = 21, WinWithElement = 22, PlayMiniGame = 23, GachaponRollType = 24, PetReceived = 25,
             PurchaseShopItem = 26, PlayTrial = 27, WatchAds = 28, PlayDailyDungeon = 29);

// Attack and Defend have the same numbers in SkillType, but 3 is Evade here and Passive there. In
// SkillEffectType, Evade is 9.
ZORVALA_ENUM(RouletteItemType, None = 0, Attack = 1, Defend = 2, Evade = 3, Skill = 4, Catch = 5, Disabled = 6);

ZORVALA_ENUM(SkillType, None = 0, Attack = 1, Defend = 2, Passive = 3);

ZORVALA_ENUM(SkillActivationType, None = 0, BattleStart = 1, TurnStart = 2, TurnEnd = 3, PhaseStart = 4, PhaseEnd = 5);

ZORVALA_ENUM(SkillEffectType, None = 0, Damage = 1, Heal = 2, ApplyStatusEffect = 3, Cure = 4, DispelBuff = 5,
             DispelDeBuff = 6, SkillRoulette = 7, Shield = 8, Evade = 9, ApplyBuff = 10, ApplyDeBuff = 11);

ZORVALA_ENUM(SkillEffectTargetType, None = 0, Self = 1, Opponent = 2);

ZORVALA_ENUM(StatusEffectType, None = 0, Poison = 1, Paralysis = 2, Sleep = 3, Burn = 4, Frozen = 5);

// Several Unlock values have a counterpart in FeatureUnlockType, some under the same number and
// some not: UnlockExchangeShop and ExchangeShop are both 6, while UnlockShop is 11 and Shop is 5.
// Match them by name, not by number.
ZORVALA_ENUM(StarMilestoneType, None = 0, UnlockDailyLogin = 1, UnlockDailyQuest = 2, UnlockAllTimeQuest = 3,
             UnlockPetAlbum = 4, UnlockEvent = 5, UnlockExchangeShop = 6, GachaponRollResourceMultiplier = 7,
             IncreaseGachaponTicketCap = 8, IncreaseCatchRate = 9, MiniGameBaseGoldMultiplier = 10, UnlockShop = 11,
             UnlockSocial = 12, IncreaseShieldExchangeRate = 13, MinigameAttackGoldMultiplier = 14,
             MinigameStealGoldMultiplier = 15, IncreaseMinigameAttackWeight = 16, IncreaseMinigameStealWeight = 17,
             IncreaseMinigameFreeRollWeight = 18, IncreaseMinigameSpinWeight = 19, IncreaseMinigameMatch3Weight = 20,
             IncreaseMinigamePetFrenzyWeight = 21, IncreaseMinigameDiscoveryWeight = 22, ReduceRepairCost = 23,
             ReduceGoldStolenMultiplier = 24, UnlockAuto = 25, UnlockRollMultiplier = 26, UnlockLottery = 27);

ZORVALA_ENUM(MiniGameType, None = 0, Discovery = 1, Spin = 2, Match = 3, FreeRoll = 4, Attack = 5, Steal = 6,
             PetFrenzy = 7, PetFusionBattle = 8);

ZORVALA_ENUM(PetAlbumType, None = 0, Gachapon = 1, Discovery = 2, Limited = 3);

ZORVALA_ENUM(CalendarType, None = 0, Daily = 1, Event = 2);

ZORVALA_ENUM(ChestType, None = 0, Static = 1, Dynamic = 2);

// Milestone, Leaderboard and Collectible are 1 to 3 here and 12 to 14 in FeatureUnlockType, but
// Lottery breaks that step of 11: it is 4 here and 23 there.
ZORVALA_ENUM(EventType, None = 0, Milestone = 1, Leaderboard = 2, Collectible = 3, Lottery = 4);

ZORVALA_ENUM(TrialType, None = 0, Win = 1, TurnLimit = 2, ElementLimit = 3, RarityLimit = 4);

// Daily is 2 here, but 1 in AchievementType and in CalendarType.
ZORVALA_ENUM(BundleType, None = 0, Standard = 1, Daily = 2, Weekly = 3, Monthly = 4, Popup = 5, Chain = 6,
             NewAccount = 7);

// The PetRarity values are the Rarity numbers plus one: Epic is 3 there and PetRarityEpic is 4
// here. The Mystic grades have no value here, and 7 is MiniGame.
ZORVALA_ENUM(GachaponRollType, None = 0, Resource = 1, PetRarityNormal = 2, PetRarityRare = 3, PetRarityEpic = 4,
             PetRarityUnique = 5, PetRarityLegendary = 6, MiniGame = 7);

ZORVALA_ENUM(PetFusionSlotType, None = 0, Face = 1, HeadAcc = 2, BodyAcc = 3, Tail = 4, Texture = 5, Body = 6);

ZORVALA_ENUM(PetFusionCategoryType, None = 0, Color = 1, Mood = 2, Shape = 3, Habitat = 4, Element = 5);

ZORVALA_ENUM(FeatureUnlockType, None = 0, DailyLogin = 1, Task = 2, Collection = 3, Event = 4, Shop = 5,
             ExchangeShop = 6, Social = 7, BossBattle = 8, Trial = 9, Auto = 10, RollMultiplier = 11,
             EventMilestone = 12, EventLeaderboard = 13, EventCollectible = 14, DailyDungeonGold = 15,
             DailyDungeonRoll = 16, DailyDungeonClover = 17, FreeRoll = 18, MiniGameDiscovery = 19, MiniGameMatch = 20,
             MiniGameSpin = 21, MiniGamePetFrenzy = 22, Lottery = 23);

ZORVALA_ENUM(VipBonusType, None = 0, ReduceItemRegeneration = 1, IncreaseItemCap = 2, IncreaseMaxFreeRoll = 3,
             IncreaseMaxFrenzyBalls = 4);

// These three have other numbers in MiniGameType: Steal is 6, Attack is 5 and Discovery is 1.
ZORVALA_ENUM(AdsType, None = 0, MiniGameSteal = 1, MiniGameAttack = 2, MiniGameDiscovery = 3);

ZORVALA_ENUM(DailyDungeonUsageType, None = 0, Key = 1, Ad = 2);

// Resource and MiniGame are 3 and 4 here, but 1 and 7 in GachaponRollType.
ZORVALA_ENUM(GachaPullType, None = 0, Pity = 1, Monster = 2, Resource = 3, MiniGame = 4);

}  // namespace Zorvala
