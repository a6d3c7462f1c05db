/*
 * Resolves throws at pets, either after a won battle or in a discovery mini-game. Throw and Retry
 * both end in Resolve, which chooses the ball, draws the outcome and grants a caught pet. A miss
 * is kept as the player's single open attempt, and Retry must name its uid. EarnRetry marks that
 * attempt once its ad has been watched.
 */
#include "Backend/Rules/Catching.h"

#include "Backend/Rules/Draws.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/MiniGames.h"
#include "Backend/Rules/Pets.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Stages.h"
#include "Backend/Rules/Standing.h"
#include "Backend/Rules/Talents.h"
#include "Schema/GlobalConfig.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DCatchBallRate.h"
#include "Schema/Tables/DCatchPetRate.h"
#include "Schema/Tables/DCatchRetryCost.h"
#include "Schema/Tables/DDiscoveryPet.h"
#include "Schema/Tables/DPet.h"

namespace Zorvala::Backend::Catching {
namespace {

// The group of ball weights for a first throw. A retry takes its group from the price row.
constexpr int kBallGroupId = 1;

/// A catcher is spent and is the ball; without one, the wheel decides.
int TakeBall(Play& play, int catcherId, int groupId) {
    // The catcher's id is also the ball's number, and the catcher is used up whether or not the
    // pet is held.
    if (catcherId != 0) {
        Holdings::Pay(play.Me, {ResourceAmount{ResourceType::PetCatcher, catcherId, 1}});
        return catcherId;
    }
    Draws::Weights balls;
    for (const DCatchBallRate* row : DCatchBallRate::All()) {
        if (row->ICatchBallGroupId() == groupId)
            balls.emplace_back(static_cast<int>(row->IBallRarity()), row->IWeight());
    }
    return Draws::Pick(play.Dice, balls);
}

/// Draws the outcome and moves the pity.
bool Holds(Play& play, int ball, Rarity petRarity) {
    const auto matches = [&](const DCatchPetRate* row) {
        return static_cast<int>(row->IBallRarity()) == ball && row->IPetRarity() == petRarity;
    };
    const DCatchPetRate& rate = Found(DCatchPetRate::FindEntity(matches), "That ball cannot hold this pet.");
    // Kept for each pet rarity, so misses on one pet help with others of the same rarity.
    float& pity = play.Me.CatchPity[static_cast<int>(petRarity)];
    const int bonus = Standing::StarBonus(play.Me, StarMilestoneType::IncreaseCatchRate) +
                      Talents::Bonus(play.Me, TalentType::CatchBuff);

    // All three parts are percentages: a rate of 30, a pity of 5 and a bonus of 10 give a chance
    // of 0.45.
    const bool drawn = play.Dice.Chance((rate.FChanceToCatch() + pity + static_cast<float>(bonus)) / 100);
    // A forced outcome overrides the draw once and is cleared by the exchange. The dice are rolled
    // either way.
    const bool caught = std::exchange(play.Me.ForcedCatch, std::nullopt).value_or(drawn);
    const float rise = rate.FFailPityIncreament() * GlobalConfig::GetConfig<float>(GlobalConfigType::CatchPityRatio);
    // With a pity of 9, a rise of 2 and a cap of 10, a miss leaves 10 and not 11. A catch sets it
    // back to 0.
    pity = caught ? 0 : std::min(pity + rise, GlobalConfig::GetConfig<float>(GlobalConfigType::CatchPityCap));
    return caught;
}

SCatch Resolve(Play& play, const OpenCatch& attempt, int catcherId, int groupId) {
    const Rarity rarity = DPet::GetEntityByKeyPetId(attempt.PetId)->IRarity();
    SCatch result{{attempt.Uid}};
    result.CurrentRetry = attempt.Retries;
    result.BallRarity = TakeBall(play, catcherId, groupId);
    // Needs the ball chosen on the line above, since the rate depends on ball and rarity together.
    result.CatchSuccess = Holds(play, result.BallRarity, rarity);
    Quests::Count(play.Me, AchievementCategory::BattleCatch);

    // A miss replaces any earlier open attempt, which can then no longer be retried. A catch
    // closes it.
    play.Me.Catch = result.CatchSuccess ? std::nullopt : std::optional(attempt);
    if (result.CatchSuccess) {
        result.Rewards = Holdings::Grant(play, {ResourceAmount{ResourceType::Pet, attempt.PetId, 1}});
        Quests::Count(play.Me, AchievementCategory::CatchPet, rarity);
    }
    return result;
}

SCatch ThrowAtDiscovery(Play& play, const SCatchRequest& request) {
    // Throw calls this only with a uid that is present and not empty, so it can be read directly.
    OpenMiniGame& open = MiniGames::Find(play.Me, *request.Uid, MiniGameType::Discovery);
    // Only the first monster of the game can be caught.
    Require(open.Game.Monsters.front() == request.PetId && open.ThrowsLeft > 0, "That pet is not there to be caught.");

    SCatch result = Resolve(play, {play.NewUid(), request.PetId, *request.Uid}, request.CatcherTypeId, kBallGroupId);
    // A catch ends the free throws at once. A miss takes one, so 3 become 2, and Retry stays
    // closed until none are left.
    open.ThrowsLeft = result.CatchSuccess ? 0 : open.ThrowsLeft - 1;
    result.CatchMultiplierLeft = open.ThrowsLeft;
    return result;
}

void RecordVictory(Play& play, const SCatchRequest& request) {
    const Element element = Pets::Fighters(play.Me, request.UsedPetId).front().Element;
    // A pet id of 0 is never treated as the boss, whatever WaitingBoss returns.
    if (request.PetId != 0 && request.PetId == Machines::WaitingBoss(play.Me)) {
        Machines::DefeatBoss(play, request.PetId);
    } else {
        Stages::DefeatWildPet(play, request.PetId);
    }

    // Only pets with a row in this table bring extra rewards; the others skip the grant.
    if (const DDiscoveryPet* beaten = DDiscoveryPet::GetEntityByKeyPetId(request.PetId)) {
        Holdings::Grant(play, beaten->RRewards());
    }
    // Both the battle and the win are counted, because this runs only for a battle that was won.
    Quests::Count(play.Me, AchievementCategory::BattleAdventure);
    Quests::Count(play.Me, AchievementCategory::BattleAdventureWin);
    Quests::Count(play.Me, AchievementCategory::WinWithElement, element);
}

// With rows for tries 1, 2 and 3 in that order, an attempt with one retry behind it gets row 2.
// After three retries no row is left and the attempt is refused.
const DCatchRetryCost& NextRetry(const OpenCatch& attempt) {
    return Found(DCatchRetryCost::FindEntity([&](const auto* row) { return row->INumTry() > attempt.Retries; }),
                 "The pet has got away.");
}

}  // namespace

SCatch Throw(Play& play, const SCatchRequest& request) {
    if (request.Uid && !request.Uid->empty()) return ThrowAtDiscovery(play, request);

    // Recorded before the throw, so the win counts even if the ball misses.
    RecordVictory(play, request);
    return Resolve(play, {play.NewUid(), request.PetId}, request.CatcherTypeId, kBallGroupId);
}

SCatch Retry(Play& play, const SCatchRetryRequest& request) {
    Require(play.Me.Catch && play.Me.Catch->Uid == request.CatchUid, "There is no such catch to retry.");
    // Has to be a copy: Resolve overwrites or clears play.Me.Catch while it still reads the
    // attempt.
    OpenCatch attempt = *play.Me.Catch;
    // Found before any ad or payment is taken, so running out of retries costs nothing.
    const DCatchRetryCost& price = NextRetry(attempt);
    // An empty uid marks a catch from a battle, which needs no ad.
    if (!attempt.MiniGameUid.empty()) {
        Require(MiniGames::Find(play.Me, attempt.MiniGameUid, MiniGameType::Discovery).ThrowsLeft == 0,
                "There are free throws left.");
        // The client retries even when its report of the ad was lost, so the ad is then counted here.
        if (!attempt.AdWatched) MiniGames::SpendAd(play, MiniGameType::Discovery);
    }

    Holdings::Pay(play.Me, ResourceText::ParseJoined(price.RRetryCost()));
    ++attempt.Retries;
    // One ad pays for one retry; after another miss a new one is needed.
    attempt.AdWatched = false;
    return Resolve(play, attempt, request.CatcherTypeId, price.ICatchBallGroupId());
}

void EarnRetry(Play& play, const std::string& miniGameUid) {
    std::optional<OpenCatch>& attempt = play.Me.Catch;
    // A second ad is refused until the first has been used by a retry.
    Require(attempt && attempt->MiniGameUid == miniGameUid && !attempt->AdWatched, "There is no catch to retry.");
    MiniGames::SpendAd(play, MiniGameType::Discovery);
    // Tells Retry that this ad is already counted, so it does not spend another.
    attempt->AdWatched = true;
}

}  // namespace Zorvala::Backend::Catching
