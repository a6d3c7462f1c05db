/*
 * Answers what a machine costs, drops and allows at its level. Most answers start from the machine
 * id and level: the machine row gives a growth id, growth id and level give a level row, and that
 * row holds the pool texts, prices and boss. Machine and LevelRow throw when their row is missing,
 * while FindLevelRow and the methods built directly on it return null, which callers turn into
 * empty lists or zero shares. Lives and beaten bosses are not kept here but asked of
 * GachaponInventory.
 */
#include "Game/Data/InstanceGachapon.h"

#include "Base/Format.h"
#include "Game/AppConfig/AppConfig.h"
#include "Game/Data/InstanceGachaPool.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Data/RequireRow.h"
#include "Game/MainAppLog.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DGachaponGrowth.h"

namespace Zorvala {

namespace {

// The item share is not stored, as it is whatever the other two leave of 1.
struct RollShares {
    double Pet = 0;
    double MiniGame = 0;
};

// Divides each pool's weight by the sum of the three. Pet 60, item 30 and mini game 10 give shares
// of 0.6 and 0.1. A pool text that cannot be read weighs 0 and so takes no share. A missing row or
// a total of 0 gives two zeros, which also avoids dividing by zero.
RollShares SharesOf(const DGachaponGrowth* row) {
    if (!row) return {};
    const double pet = InstanceGachaPool::WeightOf(row->PetGachaPool());
    const double item = InstanceGachaPool::WeightOf(row->ItemGachaPool());
    const double miniGame = InstanceGachaPool::WeightOf(row->MiniGamePool());
    const double total = pet + item + miniGame;
    return total > 0 ? RollShares{pet / total, miniGame / total} : RollShares{};
}

// A text that cannot be read gives no groups, so callers can loop over the result without a check.
std::vector<Ref<InstanceGachaGroup>> GroupsOf(std::string_view poolText) {
    const auto pool = InstanceGachaPool::Parse(poolText);
    return pool ? pool->GachaGroups() : std::vector<Ref<InstanceGachaGroup>>();
}

// Serves as the sort and search key for level rows; the row must not be null.
int LevelOf(const DGachaponGrowth* row) {
    return row->ILevel();
}

}  // namespace

std::string InstanceGachapon::GachaponName(int gachaponId) {
    return RequireRow(DGachapon::GetEntityByKeyGachaponId(gachaponId), "Gachapon", gachaponId)->name();
}

// Level rows are keyed by growth id rather than machine id, so the machine has to be found first.
const DGachaponGrowth* InstanceGachapon::FindLevelRow(int gachaponId, int level) {
    const auto* machine = DGachapon::GetEntityByKeyGachaponId(gachaponId);
    return machine ? DGachaponGrowth::GetEntityByKeyGrowth(machine->IGrowthId(), level) : nullptr;
}

// The level is copied out of the record because a preview has a level but no record. Both must
// change together, or the level rows would no longer match the record.
void InstanceGachapon::ApplyData(const Zorvala::SUserGacha& record) {
    _sUserGacha = record;
    _currentLevel = record.Level;
}

const DGachapon* InstanceGachapon::DGachapon() const {
    return DGachapon::GetEntityByKeyGachaponId(_gachaponId);
}

const DGachapon* InstanceGachapon::Machine() const {
    return RequireRow(DGachapon(), "Gachapon", _gachaponId);
}

const DGachaponGrowth* InstanceGachapon::LevelRow() const {
    return RequireRow(DGachaponGrowth(), "GachaponGrowth", _gachaponId);
}

std::vector<const DGachaponGrowth*> InstanceGachapon::LevelRows() const {
    return DGachaponGrowth::GetEntitiesByKeyGrowthId(Machine()->IGrowthId());
}

// Searches for the highest level instead of taking the last row, so the result does not depend on
// the order in which the table returns them.
const DGachaponGrowth* InstanceGachapon::MaxDGachaponGrowth() const {
    const auto rows = LevelRows();
    return rows.empty() ? nullptr : *std::ranges::max_element(rows, {}, LevelOf);
}

// A machine without level rows counts as having the single level 1.
int InstanceGachapon::MaxLevel() const {
    const auto* top = MaxDGachaponGrowth();
    return top ? top->ILevel() : 1;
}

std::string InstanceGachapon::IconAddress340() const {
    return Machine()->GetSIconAssetAddress();
}

std::string InstanceGachapon::ImageAddress() const {
    return Machine()->GetSImageAssetAddress();
}

std::string InstanceGachapon::StageNumberLabel() const {
    return Format("Stage {0}", _gachaponId);
}

bool InstanceGachapon::IsHidden() const {
    return Machine()->BHidden();
}

int InstanceGachapon::PetAlbumId() const {
    return Machine()->IPetAlbumId();
}

// With a pity count of 10 in the level row, this turns true once the record shows 10 pulls. A
// preview counts as 0 pulls. Throws when the current level has no row.
bool InstanceGachapon::IsPityPull() const {
    return CurrentPity() >= LevelRow()->IPityPullCount();
}

// Having a server record is what makes a machine unlocked, unless the configuration unlocks
// everything.
bool InstanceGachapon::Unlocked() const {
    return _sUserGacha || AppConfig::UnlockAllFeatures();
}

// The order of the checks decides which reason is reported when several apply. The next row must
// be tested before the boss, because the boss id is read from it.
CanLevelUpResult InstanceGachapon::CanLevelUp() const {
    if (!Unlocked()) return CanLevelUpResult::Locked;
    const auto* next = NextDGachaponGrowth();
    if (!next) return CanLevelUpResult::MaxedLevel;
    if (GachaponInventory::IsUnbeatenBoss(next->IMiniBossPetId())) return CanLevelUpResult::BossNotDefeated;
    if (!GachaponInventory::Instance().IsLifeFull()) return CanLevelUpResult::NeedRepair;
    return CanLevelUpResult::CanLevel;
}

Ref<InstanceResource> InstanceGachapon::PullCost() const {
    return InstanceResourceFactory::ParseResource(Machine()->RPullCost());
}

// The price of a level stands in the row of the level being reached, so level 3 reads its upgrade
// cost from the row of level 4.
ResourceList InstanceGachapon::UpgradeItemCosts() const {
    const auto* next = NextDGachaponGrowth();
    return next ? InstanceResourceFactory::ParseResources(next->RUpgradeCost()) : ResourceList();
}

// The row holds the price of one life. At 20 coins per life and 3 missing lives, the cost is 60
// coins.
Ref<InstanceResource> InstanceGachapon::RepairCost() const {
    const int missingLife = GachaponInventory::Instance().MissingLife();
    if (missingLife <= 0) return nullptr;

    const auto cost = InstanceResourceFactory::ParseResource(LevelRow()->RRepairCostPerLife());
    if (cost) cost->UpdateQuantity(cost->Quantity() * missingLife);
    return cost;
}

// The repair price is added before Combine, so that it is combined with the upgrade prices. With
// nothing to repair, the upgrade prices are returned as they were parsed.
ResourceList InstanceGachapon::UpgradeAndRepairCost() const {
    auto costs = UpgradeItemCosts();
    const auto repair = RepairCost();
    if (!repair) return costs;
    costs.push_back(repair);
    return Combine(costs);
}

double InstanceGachapon::CurrentPetRates() const {
    return SharesOf(DGachaponGrowth()).Pet;
}

double InstanceGachapon::CurrentMiniGameRates() const {
    return SharesOf(DGachaponGrowth()).MiniGame;
}

double InstanceGachapon::NextPetRates() const {
    return SharesOf(NextDGachaponGrowth()).Pet;
}

double InstanceGachapon::NextMiniGameRates() const {
    return SharesOf(NextDGachaponGrowth()).MiniGame;
}

// Resolves kCurrentLevel to the machine's own level. For an unknown machine, building the log
// message throws in Machine(), so null comes back only when the machine exists but the level does
// not.
const DGachaponGrowth* InstanceGachapon::DropRow(int level) const {
    const auto* row = FindLevelRow(_gachaponId, level == kCurrentLevel ? _currentLevel : level);
    // The level as asked for, so -1 where the current level has no row.
    if (!row) {
        MainAppLog::LogError("InstanceGachapon", Format("Unable to find DGachaponGrowth IGrowthId[{0}] level[{1}]",
                                                        Machine()->IGrowthId(), level));
    }
    return row;
}

// Without combine, a resource that stands in two groups appears twice in the list.
ResourceList InstanceGachapon::GetDropList(std::string_view poolText, bool combine) {
    ResourceList drops;
    for (const auto& group : GroupsOf(poolText)) std::ranges::copy(group->Resources(), std::back_inserter(drops));
    return combine ? Combine(drops) : drops;
}

ResourceList InstanceGachapon::GetItemDropList(bool combine, int level) const {
    const auto* row = DropRow(level);
    return row ? GetDropList(row->ItemGachaPool(), combine) : ResourceList();
}

ResourceList InstanceGachapon::GetPetDropList(bool combine, int level) const {
    const auto* row = DropRow(level);
    return row ? GetDropList(row->PetGachaPool(), combine) : ResourceList();
}

// Entries that are not pets are left out. The rates are stored as each group reports them and are
// not multiplied by the share of a roll that goes to pets.
OrderedMap<Ref<InstancePet>, double> InstanceGachapon::GetPetDropRate(int level) const {
    OrderedMap<Ref<InstancePet>, double> rates;
    const auto* row = DropRow(level);
    if (!row) return rates;

    for (const auto& group : GroupsOf(row->PetGachaPool())) {
        for (const auto& [resource, rate] : group->GetResourceDropRates()) {
            if (const auto pet = resource.As<InstancePet>()) rates[pet] = rate;
        }
    }
    return rates;
}

// Walks the levels upwards, so the first sight of a resource is at the lowest level that drops it.
// A pet dropped at levels 4 and 5 is listed with 4; an item dropped at levels 1 and 3 is not
// listed.
OrderedMap<Ref<InstanceResource>, int> InstanceGachapon::GetUnLockableDropList() const {
    auto rows = LevelRows();
    std::ranges::stable_sort(rows, {}, LevelOf);

    // Resources are told apart by type and id, since each level parses its own drop list and may
    // give a different quantity.
    std::set<std::pair<Zorvala::ResourceType, int>> seen;
    OrderedMap<Ref<InstanceResource>, int> unlocks;
    for (const auto* row : rows) {
        auto drops = GetDropList(row->PetGachaPool(), true);
        std::ranges::copy(GetDropList(row->ItemGachaPool(), true), std::back_inserter(drops));
        for (const auto& drop : drops) {
            // The insertion must happen for level 1 too; otherwise a drop of level 1 would look
            // like an unlock at the next level that repeats it.
            const bool isNew = seen.emplace(drop->ResourceType(), drop->TypeId()).second;
            if (isNew && row->ILevel() != 1) unlocks[drop] = row->ILevel();
        }
    }
    return unlocks;
}

std::vector<Ref<InstancePet>> InstanceGachapon::GetDiscoveryPets() const {
    std::vector<Ref<InstancePet>> bosses;
    for (const auto* row : LevelRows()) {
        // A boss id of 0 marks a level without a boss.
        if (row->IMiniBossPetId() != 0) bosses.push_back(InstanceResourceFactory::CreatePet(row->IMiniBossPetId()));
    }
    if (const auto boss = GachaponInventory::Instance().GetStageBoss(_gachaponId)) bosses.push_back(boss);
    return bosses;
}

std::vector<Ref<InstancePet>> InstanceGachapon::GetAllPets() const {
    return MakeRef<InstancePetAlbum>(PetAlbumId())->Pets();
}

}  // namespace Zorvala
