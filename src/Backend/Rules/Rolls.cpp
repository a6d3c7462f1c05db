/*
 * Settles a turn of a capsule machine from payment to response. Roll checks the request and takes
 * free rolls or the price, then hands over to Pull, which callers may also use directly for a roll
 * already settled. Pull has Decide choose an Outcome first, and then updates the pity counter,
 * experience, quests and events before granting the rewards or starting the mini game.
 */
#include "Backend/Rules/Rolls.h"

#include "Backend/Rules/Draws.h"
#include "Backend/Rules/Events.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/MiniGames.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Standing.h"
#include "Base/Text.h"
#include "Schema/GlobalConfig.h"
#include "Schema/PoolText.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DGachaponGrowth.h"
#include "Schema/Tables/DMiniGame.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala::Backend::Rolls {
namespace {

using Holdings::Amounts;

/// What a roll will give, before any of it is granted.
struct Outcome {
    GachaPullType Type = GachaPullType::None;
    Amounts Rewards;
    // Set for mini game outcomes alone, and then Rewards stays empty. RollTypeOf and Pull test
    // this pointer to tell the two apart.
    const DMiniGame* MiniGame = nullptr;
};

Rarity RarityOf(const ResourceAmount& reward) {
    return reward.Type == ResourceType::Pet ? DPet::GetEntityByKeyPetId(reward.TypeId)->IRarity() : Rarity::None;
}

/// A multiplier draws that many times. The rarest pet comes first, as it gives the capsule its colour.
Amounts DrawPets(Random& dice, const PoolText& pool, int times) {
    Amounts pets;
    for (int i = 0; i < times; ++i) std::ranges::copy(Draws::Several(dice, pool), std::back_inserter(pets));
    // Sorted from high rarity to low; being stable, it keeps pets of equal rarity in the order
    // drawn.
    std::ranges::stable_sort(pets, std::greater(), RarityOf);
    return pets;
}

Amounts DrawItems(Play& play, const PoolText& pool, int multiplier) {
    Amounts items = Draws::Several(play.Dice, pool);
    for (ResourceAmount& item : items) {
        // Unlike pets, items are drawn once and their quantities multiplied.
        item.Quantity *= multiplier;
        // Comparing with gold of the same quantity leaves type and id to decide, so the star bonus
        // reaches gold alone. 100 gold at multiplier 3 with a 10 percent bonus becomes 330.
        if (item != Holdings::Item(ItemType::Gold, item.Quantity)) continue;
        const int bonus = Standing::StarBonus(play.Me, StarMilestoneType::GachaponRollResourceMultiplier);
        item.Quantity = Standing::PlusPercent(item.Quantity, bonus);
    }
    return items;
}

Outcome TakeForced(Player& player) {
    // Copied, not referenced, because the next line erases the element.
    const ForcedRoll forced = player.ForcedRolls.front();
    player.ForcedRolls.erase(player.ForcedRolls.begin());
    if (forced.MiniGameId != 0)
        return {GachaPullType::MiniGame, {}, DMiniGame::GetEntityByKeyMiniGameId(forced.MiniGameId)};

    const Amounts rewards = ResourceText::ParseJoined(forced.Reward);
    return {rewards.at(0).Type == ResourceType::Pet ? GachaPullType::Monster : GachaPullType::Resource, rewards};
}

Outcome Decide(Play& play, const DGachaponGrowth& level, int pullCount, int multiplier, bool isFree) {
    // A forced roll goes ahead of both pity and chance, and one is used up per call whatever the
    // multiplier.
    if (!play.Me.ForcedRolls.empty()) return TakeForced(play.Me);

    const PoolText pets = PoolText::Parse(level.PetGachaPool()).value_or(PoolText{});
    const PoolText items = PoolText::Parse(level.ItemGachaPool()).value_or(PoolText{});
    const PoolText games = PoolText::Parse(level.MiniGamePool()).value_or(PoolText{});
    // A pity count of 0 turns pity off for that machine level.
    if (level.IPityPullCount() > 0 && pullCount >= level.IPityPullCount()) {
        // The pity pet replaces one of the draws: multiplier 5 gives four from the pool and one
        // from the pity group. It is put in front after the sort, so it sets the roll type even if
        // a rarer pet follows.
        Amounts rewards = DrawPets(play.Dice, pets, multiplier - 1);
        rewards.insert(rewards.begin(), Draws::FromGroup(play.Dice, level.IPityGroup()));
        return {GachaPullType::Pity, rewards};
    }

    enum Pool { kPets, kItems, kGames };
    switch (Draws::Pick(play.Dice, {{kPets, pets.Weight}, {kItems, items.Weight}, {kGames, games.Weight}})) {
        case kPets:
            return {GachaPullType::Monster, DrawPets(play.Dice, pets, multiplier)};
        case kItems:
            return {GachaPullType::Resource, DrawItems(play, items, multiplier)};
        default:
            return {GachaPullType::MiniGame, {}, &MiniGames::Pick(play, games.PoolId, isFree)};
    }
}

GachaponRollType RollTypeOf(const Outcome& outcome) {
    if (outcome.MiniGame) return GachaponRollType::MiniGame;
    if (outcome.Type == GachaPullType::Resource) return GachaponRollType::Resource;
    const Rarity rarity = std::min(RarityOf(outcome.Rewards.at(0)), Rarity::Legendary);
    // Relies on the roll types after Resource running in the same order as the rarities. Anything
    // above Legendary counts as Legendary, which keeps the sum within them.
    return static_cast<GachaponRollType>(static_cast<int>(GachaponRollType::Resource) + static_cast<int>(rarity));
}

void CheckMultiplier(int multiplier) {
    const auto offered = Split(GlobalConfig::GetRawConfig(GlobalConfigType::RollMultiplier), '|');
    // Compared as text against the configured list, so zero or a negative number is refused unless
    // the list names it.
    Require(std::ranges::count(offered, std::to_string(multiplier)) > 0, "That multiplier is not offered.");
}

}  // namespace

SGachaPullResponse Roll(Play& play, int machineId, int multiplier) {
    Require(play.Me.Machines.contains(machineId) && machineId != Machines::kLotteryId, "You do not own that machine.");
    CheckMultiplier(multiplier);

    const bool isFree = play.Me.FreeRolls > 0;
    if (isFree) {
        // Free rolls are not topped up with a payment: with 3 left, a multiplier of 5 is refused.
        Require(play.Me.FreeRolls >= multiplier, "There are not that many free rolls left.");
        play.Me.FreeRolls -= multiplier;
    } else {
        ResourceAmount cost = ResourceText::Parse(DGachapon::GetEntityByKeyGachaponId(machineId)->RPullCost()).value();
        cost.Quantity *= multiplier;
        Holdings::Pay(play.Me, {cost});
    }
    return Pull(play, machineId, multiplier, isFree);
}

SGachaPullResponse Pull(Play& play, int machineId, int multiplier, bool isFree) {
    const DGachaponGrowth& level = Machines::LevelRow(play.Me, machineId);
    // A reference into the player's machine, so the assignment below is what saves the counter.
    // The index would add a missing machine, so callers must pass one that the player holds.
    int& pullCount = play.Me.Machines[machineId].PullCount;
    const Outcome outcome = Decide(play, level, pullCount, multiplier, isFree);

    // Non-pity outcomes, forced ones included, move the counter on by the multiplier but not past
    // the limit. From 48 with a limit of 50, multiplier 5 stops at 50, and the next roll that is
    // not forced gives pity.
    pullCount = outcome.Type == GachaPullType::Pity ? 0 : std::min(pullCount + multiplier, level.IPityPullCount());
    const int experience = DGachapon::GetEntityByKeyGachaponId(machineId)->IPullXp() * multiplier;
    Holdings::Add(play.Me, Holdings::Item(ItemType::AccountXp, experience));
    Quests::Count(play.Me, AchievementCategory::GachaponRoll, machineId, multiplier);
    Quests::Count(play.Me, AchievementCategory::GachaponRollType, RollTypeOf(outcome), multiplier);

    SGachaPullResponse pull{.Type = outcome.Type};
    const MiniGameType gameType = outcome.MiniGame ? outcome.MiniGame->IMiniGameType() : MiniGameType::None;
    pull.EventRewardDisplays = Events::ScoreRoll(play, outcome.Type, gameType, multiplier);
    pull.RewardDisplays = Holdings::Grant(play, outcome.Rewards);
    pull.Resources = Holdings::Texts(pull.RewardDisplays);
    if (outcome.MiniGame) pull.MiniGame = MiniGames::Start(play, *outcome.MiniGame, multiplier);
    return pull;
}

}  // namespace Zorvala::Backend::Rolls
