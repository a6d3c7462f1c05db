/*
 * Decides what opens a feature and whether the player has reached it. A feature is gated by a
 * machine's level or by a star count: machine gates are looked up in the growth table, star gates
 * through a fixed list that pairs features with milestones. The checks, the teasers and the
 * tooltip texts all build on the same two lookups, so what the player is told matches what is
 * tested.
 */
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"

#include "Base/Format.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DGachaponGrowth.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala {
namespace {

// The list of these pairs is searched by feature and by milestone, and the first match wins, so
// each of the two should appear only once in it.
struct StarGate {
    FeatureUnlockType Feature;
    StarMilestoneType Milestone;
};

/// Of two gates with the same star count, the earlier one is announced first.
constexpr StarGate kStarGates[] = {
    {FeatureUnlockType::DailyLogin, StarMilestoneType::UnlockDailyLogin},
    {FeatureUnlockType::Task, StarMilestoneType::UnlockDailyQuest},
    {FeatureUnlockType::Collection, StarMilestoneType::UnlockPetAlbum},
    {FeatureUnlockType::ExchangeShop, StarMilestoneType::UnlockExchangeShop},
    {FeatureUnlockType::Auto, StarMilestoneType::UnlockAuto},
    {FeatureUnlockType::Event, StarMilestoneType::UnlockEvent},
    {FeatureUnlockType::Shop, StarMilestoneType::UnlockShop},
    {FeatureUnlockType::Social, StarMilestoneType::UnlockSocial},
    {FeatureUnlockType::RollMultiplier, StarMilestoneType::UnlockRollMultiplier},
    {FeatureUnlockType::Lottery, StarMilestoneType::UnlockLottery},
};

// Features listed here are tested by machine level only; IsUnlocked never looks at stars for them.
// A new machine-gated feature must be added here, or it is treated as star-gated and stays locked
// without a milestone.
constexpr FeatureUnlockType kMachineGated[] = {
    FeatureUnlockType::BossBattle,        FeatureUnlockType::Trial,
    FeatureUnlockType::EventLeaderboard,  FeatureUnlockType::DailyDungeonGold,
    FeatureUnlockType::DailyDungeonRoll,  FeatureUnlockType::DailyDungeonClover,
    FeatureUnlockType::FreeRoll,          FeatureUnlockType::MiniGameDiscovery,
    FeatureUnlockType::MiniGameMatch,     FeatureUnlockType::MiniGameSpin,
    FeatureUnlockType::MiniGamePetFrenzy,
};

const DStarMilestone* MilestoneOf(FeatureUnlockType feature) {
    const StarMilestoneType type = FeatureUnlockManager::GetMilestoneType(feature);
    // Null both for a feature with no star gate and for a milestone without a table row, so
    // callers need a single test.
    return type == StarMilestoneType::None ? nullptr : DStarMilestone::GetEntityByKeyStarMilestoneType(type);
}

}  // namespace

bool FeatureUnlockManager::IsUnlocked(FeatureUnlockType featureUnlockType) const {
    const auto player = AccountManager::Instance().Player();
    // Before a player is loaded everything counts as locked.
    if (!player) return false;

    if (std::ranges::count(kMachineGated, featureUnlockType) > 0) {
        const auto [gachaponId, level] = GetGachaponRequirementForUnlock(featureUnlockType);
        const auto machine = GachaponInventory::Instance().GetResourceByTypeId(gachaponId);
        // Locked when the player does not have the machine. With a requirement of level 5, a
        // machine at level 4 is still locked and one at 5 is open.
        return machine && machine->CurrentLevel() >= level;
    }
    const DStarMilestone* milestone = MilestoneOf(featureUnlockType);
    // A feature in neither list has no milestone and so stays locked. Reaching the exact count is
    // enough: 20 stars open a gate of 20.
    return milestone && player->TotalPetStar() >= milestone->IStarCount();
}

GachaponRequirement FeatureUnlockManager::GetGachaponRequirementForUnlock(FeatureUnlockType featureUnlockType) const {
    // None is turned away before the lookup, so it can never match a growth row.
    if (featureUnlockType == FeatureUnlockType::None) return {};
    const DGachaponGrowth* growth = DGachaponGrowth::GetEntityByKeyUnlockFeatureType(featureUnlockType);
    // The growth row gives the level, and the machine that uses this growth gives the id. If
    // either row is missing, both numbers are 0.
    const DGachapon* machine = growth ? DGachapon::GetEntityByKeyGrowthId(growth->IGrowthId()) : nullptr;
    if (!machine) return {};
    return {machine->IGachaponId(), growth->ILevel()};
}

int FeatureUnlockManager::GetFeatureUnlockMilestoneStarCountRequirement(FeatureUnlockType featureUnlockType) const {
    const DStarMilestone* milestone = MilestoneOf(featureUnlockType);
    return milestone ? milestone->IStarCount() : 0;
}

FeatureUnlockType FeatureUnlockManager::GetStageUnlockFeatureToShow() const {
    // The growth row of the highest unlocked machine names the feature to announce, so the choice
    // is made in the tables. Without a machine there is nothing to announce.
    const auto machine = GachaponInventory::Instance().HighestUnlockGachapon();
    return machine ? machine->DGachaponGrowth()->IShowFeatureUnlock() : FeatureUnlockType::None;
}

FeatureUnlockType FeatureUnlockManager::GetStarFeatureUnlockToShow() const {
    const int stars = InstancePlayer::CurrentStars();
    const DStarMilestone* next = nullptr;
    for (const StarGate& gate : kStarGates) {
        const DStarMilestone* milestone = MilestoneOf(gate.Feature);
        // Gates already reached are skipped, in line with IsUnlocked. With 10 stars and gates at
        // 5, 10, 30 and 20, the first two are passed over, 30 is taken, and 20 then replaces it.
        if (!milestone || milestone->IStarCount() <= stars) continue;
        // The strict comparison keeps the earlier gate when two counts are equal.
        if (!next || milestone->IStarCount() < next->IStarCount()) next = milestone;
    }
    return next ? GetFeatureUnlockType(next->IStarMilestoneType()) : FeatureUnlockType::None;
}

std::string FeatureUnlockManager::GetToolTipMessage(FeatureUnlockType unlockType) const {
    const int stars = GetFeatureUnlockMilestoneStarCountRequirement(unlockType);
    // Stars come first, as in the teaser's tooltip. A count of 0 means there is no star gate, and
    // the machine's message is used instead.
    if (stars >= 1) return Format("Reach <sprite name=star_blue_backing>{0} to unlock!", stars);

    const auto [gachaponId, level] = GetGachaponRequirementForUnlock(unlockType);
    return GetGachaponUnlockToolTipMessage(gachaponId, level);
}

std::string FeatureUnlockManager::GetGachaponUnlockToolTipMessage(int gachaponId, int level) const {
    // Id 0 stands for no machine, so a feature without any gate gets an empty message.
    if (gachaponId == 0) return "";
    const auto machine = InstanceResourceFactory::CreateGachapon(gachaponId, level);
    // Above level 1 the machine itself must be levelled up. Level 1 comes with the machine, so the
    // message names the boss that stands before it instead.
    if (level != 1) return Format("Max level {0} pets in {1} Gachapon to unlock", level, machine->StageNumberLabel());

    // The first machine has no boss in its way: what opens with it is open from the start.
    const DGachapon* row = machine->DGachapon();
    if (row->IUnlockGachaponIdRequirement() == 0) return "";

    const auto boss = InstanceResourceFactory::CreatePet(row->IUnlockBossPetId(), 1, 1);
    // The boss is named together with the stage that must be beaten, which is the required machine
    // and not the one being opened.
    const auto bossStage = InstanceResourceFactory::CreateGachapon(row->IUnlockGachaponIdRequirement(), 1);
    return "Defeat " + bossStage->StageNumberLabel() + " boss " + boss->Name();
}

std::string FeatureUnlockManager::FeatureUnlockIcon(FeatureUnlockType featureUnlockType) {
    // The enum's number is part of the sprite name: a feature numbered 7 gives
    // feature_unlock_large_7. Renumbering the enum would therefore point to other sprites, here
    // and in the small icons.
    return Format("feature_unlock_large_{0}", static_cast<int>(featureUnlockType));
}

std::string FeatureUnlockManager::FeatureUnlockIconSmall(FeatureUnlockType featureUnlockType) {
    return Format("icon_feature_unlock_{0}", static_cast<int>(featureUnlockType));
}

StarMilestoneType FeatureUnlockManager::GetMilestoneType(FeatureUnlockType featureUnlockType) {
    // A linear search is enough for so short a list. Machine-gated features are not in it and give
    // None, which MilestoneOf turns into null.
    const auto gate = std::ranges::find(kStarGates, featureUnlockType, &StarGate::Feature);
    return gate == std::end(kStarGates) ? StarMilestoneType::None : gate->Milestone;
}

FeatureUnlockType FeatureUnlockManager::GetFeatureUnlockType(StarMilestoneType milestoneType) {
    // The reverse search lets GetStarFeatureUnlockToShow return from the milestone it picked to
    // its feature.
    const auto gate = std::ranges::find(kStarGates, milestoneType, &StarGate::Milestone);
    return gate == std::end(kStarGates) ? FeatureUnlockType::None : gate->Feature;
}

}  // namespace Zorvala
