#pragma once

#include "Schema/Enums.h"
#include "Schema/Wire/Social.h"

namespace Zorvala {

/// One item of a mini game; `BoxId` is the pool group that it was drawn from.
struct SGachaItem : SData {
    std::string Resource;
    std::optional<SRewardDisplay> RewardDisplay;
    int BoxId = 0;
    ZORVALA_JSON_EXTENDS(SData, Resource, RewardDisplay, BoxId);
};

/// A mini game as the server decided it.
struct SMiniGame {
    std::string Uid;
    int MiniGameId = 0;
    std::vector<SGachaItem> Resources;
    /// The steal slots in play order, up to the first 0.
    std::vector<int> StealMultipliers;
    std::vector<int> StealGolds;
    std::vector<int> Monsters;
    bool HasShield = false;
    int Multiplier = 0;
    float StarBonusMultiplier = 0;
    int TotalGold = 0;
    std::optional<DateTime> CreatedAt;
    /// The other player: the target in play, the attacker in the timeline.
    std::optional<SProfileBase> Profile;
    ZORVALA_JSON(Uid, MiniGameId, Resources, StealMultipliers, StealGolds, Monsters, HasShield, Multiplier,
                 StarBonusMultiplier, TotalGold, CreatedAt, Profile);

    /// The sum of the steal multipliers before the first 0, or 1 when there is none.
    int StealMultiplier() const;
};

/// What one roll produced. `Resources` is superseded by `RewardDisplays`.
struct SGachaPullResponse {
    GachaPullType Type = GachaPullType::None;
    std::vector<std::string> Resources;
    std::vector<SRewardDisplay> RewardDisplays;
    std::optional<SMiniGame> MiniGame;
    std::vector<SRewardDisplay> EventRewardDisplays;
    ZORVALA_JSON(Type, Resources, RewardDisplays, MiniGame, EventRewardDisplays);
};

/// The end of an attack; `TapProgress` is the tap multiplier in hundredths.
struct SAttackResult : SData {
    int TapProgress = 0;
    ZORVALA_JSON_EXTENDS(SData, TapProgress);
};

/// The gold that an attack won, line by line.
struct SAttackResponse {
    int Multiplier = 0;
    int BaseGold = 0;
    float StarBonusMultiplier = 0;
    int StarBonusGold = 0;
    float ShieldMultiplier = 0;
    int ShieldBonusGold = 0;
    float TapMultiplier = 0;
    int TapGold = 0;
    int TotalGold = 0;
    ZORVALA_JSON(Multiplier, BaseGold, StarBonusMultiplier, StarBonusGold, ShieldMultiplier, ShieldBonusGold,
                 TapMultiplier, TapGold, TotalGold);
};

/// The end of a pet frenzy: the items caught, in the order caught.
struct SPetFrenzyResult : SData {
    std::vector<std::string> CaughtPetUids;
    ZORVALA_JSON_EXTENDS(SData, CaughtPetUids);
};

}  // namespace Zorvala
