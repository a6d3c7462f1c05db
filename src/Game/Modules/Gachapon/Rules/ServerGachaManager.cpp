/*
 * Draws rewards and mini games by weight from the data tables. A reward draw goes in stages: a
 * pool, then one of its groups by weight, then a random resource of that group. IsMiniGame decides
 * whether a roll turns into a mini game; RollGachapon serves the reward pools, and RollMiniGame
 * picks a game whose contents GenerateSMiniGame fills in. Empty pools and groups are logged, while
 * malformed mini-game text throws.
 */
#include "Game/Modules/Gachapon/Rules/ServerGachaManager.h"

#include "Base/Text.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Data/RequireRow.h"
#include "Game/MainAppLog.h"
#include "Game/Util/ListExtensions.h"
#include "Schema/Tables/DGachaGroup.h"
#include "Schema/Tables/DGachaponGrowth.h"
#include "Schema/Tables/DMiniGame.h"
#include "Schema/Tables/DMiniGamePool.h"

namespace Zorvala {

namespace {

// Both members are null if the pool has no groups. The group travels along because RollItems takes
// the box id from it.
struct Draw {
    Ref<InstanceResource> Resource;
    Ref<InstanceGachaGroup> Group;
};

void LogDataError(const std::string& problem) {
    MainAppLog::LogError("ServerGachaManager", "Data error : " + problem);
}

// Turns a failed parse into an exception that quotes the text, so that a bad row stops the roll
// instead of passing as some default number.
template <class Number>
Number Required(std::optional<Number> number, const std::string& text) {
    if (!number) throw std::invalid_argument("The mini-game data '" + text + "' is malformed");
    return *number;
}

Ref<InstanceResource> DrawFromGroup(const InstanceGachaGroup& group) {
    const auto resources = group.Resources();
    if (resources.empty()) LogDataError("Group resources is empty");
    return ListExtensions::RandomElement(resources);
}

Draw DrawFromPool(const Ref<InstanceGachaPool>& pool) {
    const auto groups = ServerGachaManager::ParseWeightedGroup(pool);
    if (groups.empty()) {
        LogDataError("WeightedGroup is empty");
        return {};
    }
    const auto group = ListExtensions::WeightedRandomPick(groups);
    return {DrawFromGroup(*group), group};
}

/// The level's pet pool and item pool, as far as it has them.
OrderedMap<Ref<InstanceGachaPool>, double> RewardPools(const DGachaponGrowth& level) {
    // A text that gives no pool is skipped, so the map can be empty; RollGachapon and IsMiniGame
    // both test for that before they pick.
    OrderedMap<Ref<InstanceGachaPool>, double> pools;
    for (const auto& text : {level.PetGachaPool(), level.ItemGachaPool()}) {
        if (const auto pool = InstanceGachaPool::Parse(text)) pools[pool] = pool->Weight();
    }
    return pools;
}

/// What an item's box id tells of its group. The pet frenzy looks the group up by it; the other games want its tier.
enum class BoxId { GroupIndex, GroupId };

/// A draw that fails is left out: the pages take every entry for a real item.
std::vector<SGachaItem> RollItems(int poolId, int count, BoxId boxId = BoxId::GroupIndex) {
    std::vector<SGachaItem> items;
    for (int i = 0; i < count; ++i) {
        // The pool is built anew for each draw and nothing is taken out of it, so the same
        // resource can come up more than once.
        const auto [resource, group] = DrawFromPool(MakeRef<InstanceGachaPool>(poolId));
        if (!resource) continue;
        const int box = boxId == BoxId::GroupId ? group->DGachaGroup()->IGachaGroupId() : group->GroupIndex();
        items.push_back({.Resource = resource->ToServerString(), .BoxId = box});
    }
    return items;
}

// With the text 1|3|5 and a base of 200, the golds are 200, 600 and 1000, while the multipliers
// may end up as 5, 1, 3. After the shuffle, equal positions in the two lists no longer belong
// together.
void FillSteal(SMiniGame& game, const std::string& multipliers) {
    for (const auto& text : Split(multipliers, '|'))
        game.StealMultipliers.push_back(Required(ParseInt(text), multipliers));

    // The golds keep the order of the table; only the multipliers are dealt anew.
    const int baseGold = GachaponInventory::BaseGoldForMiniGameSteal();
    for (const int multiplier : game.StealMultipliers) game.StealGolds.push_back(multiplier * baseGold);
    ListExtensions::ShuffleList(game.StealMultipliers);
}

}  // namespace

Task<ResourceList> ServerGachaManager::RollGachapon(const DGachaponGrowth* dGachaponGrowth) {
    ResourceList resources;
    const auto pools = RewardPools(*dGachaponGrowth);
    if (pools.empty()) {
        LogDataError("No pet and item pool data");
        co_return resources;
    }

    // One pool is picked for the whole roll: the pulls below all come from it, so pet and item
    // pools do not mix within a roll.
    const auto pool = ListExtensions::WeightedRandomPick(pools);
    // The + 1 brings MaxPull into reach, as Range leaves out its upper bound: a pool with 2 to 4
    // pulls asks for Range(2, 5). A pull without a resource is used up, so the list can be shorter
    // than the number drawn.
    for (int pulls = World::Get<Random>().Range(pool->MinPull(), pool->MaxPull() + 1); pulls > 0; --pulls) {
        if (const auto resource = RollGachaPool(pool)) resources.push_back(resource);
    }
    co_return resources;
}

Task<ResourceList> ServerGachaManager::RollGachaGroup(int gachaGroupId) {
    const auto resource = DrawFromGroup(*MakeRef<InstanceGachaGroup>(gachaGroupId));
    // A draw without a resource gives an empty list, not a list with a null in it.
    co_return resource ? ResourceList{resource} : ResourceList();
}

Ref<InstanceResource> ServerGachaManager::RollGachaPool(const Ref<InstanceGachaPool>& instanceGachaPool) {
    return DrawFromPool(instanceGachaPool).Resource;
}

// An empty optional means that the draw gave no resource. The box id is the group's index, the
// default of RollItems.
std::optional<SGachaItem> ServerGachaManager::RollGachaPoolSItemGacha(int gachaPoolId) {
    const auto items = RollItems(gachaPoolId, 1);
    return items.empty() ? std::nullopt : std::optional(items.front());
}

ServerGachaManager::WeightedGroups ServerGachaManager::ParseWeightedGroup(
    const Ref<InstanceGachaPool>& instanceGachaPool) {
    return ParseWeightedGroup(instanceGachaPool->GachaGroups());
}

ServerGachaManager::WeightedGroups ServerGachaManager::ParseWeightedGroup(
    const std::vector<Ref<InstanceGachaGroup>>& groups) {
    WeightedGroups weights;
    for (const auto& group : groups) weights[group] = group->Weight();
    return weights;
}

// The mini-game pool competes with the reward pools by weight: at 10 against a pet pool of 60 and
// an item pool of 30, a mini game comes up in 10 of 100 rolls.
bool ServerGachaManager::IsMiniGame(const DGachaponGrowth* dGachaponGrowth) {
    const auto miniGamePool = InstanceGachaPool::Parse(dGachaponGrowth->MiniGamePool());
    if (!miniGamePool) return false;
    const auto rewardPools = RewardPools(*dGachaponGrowth);
    // Without reward pools the mini game is certain, since RollGachapon would have nothing to draw
    // from. The test above comes first, so a level with no pools at all gives false.
    if (rewardPools.empty()) return true;

    OrderedMap<bool, double> outcomes = {{true, miniGamePool->Weight()}, {false, 0}};
    for (const auto& [pool, weight] : rewardPools) outcomes[false] += weight;
    return ListExtensions::WeightedRandomPick(outcomes);
}

Task<Ref<InstanceMiniGame>> ServerGachaManager::RollMiniGame(int miniGamePoolId, int multiplier) {
    const auto* pool =
        RequireRow(DMiniGamePool::GetEntityByKeyMiniGamePoolId(miniGamePoolId), "MiniGamePool", miniGamePoolId);
    std::vector<int> ids;
    std::vector<double> weights;
    // Entries have the form id:weight. From 7:30|9:70, game 9 is picked in 70 of 100 rolls. The
    // two lists are filled in step, as the pick matches them by position. An entry without a
    // weight throws.
    for (const auto& entry : Split(pool->MiniGameGroups(), '|')) {
        const auto fields = Split(entry, ':');
        ids.push_back(Required(ParseInt(fields[0]), entry));
        weights.push_back(Required(fields.size() > 1 ? ParseDouble(fields[1]) : std::nullopt, entry));
    }
    co_return GenerateMiniGame(ListExtensions::WeightedRandomPick(ids, weights), multiplier);
}

Ref<InstanceMiniGame> ServerGachaManager::GenerateMiniGame(int miniGameId, int multiplier) {
    return MakeRef<InstanceMiniGame>(GenerateSMiniGame(miniGameId, multiplier));
}

// For the types that draw items, the row's number is the id of the pool. The row's text is a draw
// count for PetFrenzy and a list of multipliers for Steal. The multiplier sets the number of draws
// for Spin alone; for the other types it is just carried along in the result.
SMiniGame ServerGachaManager::GenerateSMiniGame(int miniGameId, int multiplier) {
    const auto* row = RequireRow(DMiniGame::GetEntityByKeyMiniGameId(miniGameId), "MiniGame", miniGameId);
    SMiniGame game{.MiniGameId = miniGameId, .Multiplier = multiplier};
    switch (row->IMiniGameType()) {
        case MiniGameType::None:
        case MiniGameType::FreeRoll:
            break;
        case MiniGameType::Discovery:
        case MiniGameType::Match:
            game.Resources = RollItems(row->IMiniGameData(), 1);
            break;
        case MiniGameType::Spin:
            game.Resources = RollItems(row->IMiniGameData(), multiplier);
            break;
        case MiniGameType::PetFrenzy:
            game.Resources = RollItems(row->IMiniGameData(),
                                       Required(ParseInt(row->SMiniGameData()), row->SMiniGameData()), BoxId::GroupId);
            break;
        case MiniGameType::Attack:
            // Range gives 0 or 1 here, so there is a shield half of the time.
            game.HasShield = World::Get<Random>().Range(0, 2) == 0;
            break;
        case MiniGameType::Steal:
            FillSteal(game, row->SMiniGameData());
            break;
        default:
            // A new type needs a case of its own above; without one, generating it ends here.
            throw std::out_of_range("No mini game of type " + EnumName(row->IMiniGameType()) + " can be generated");
    }
    return game;
}

}  // namespace Zorvala
