/*
 * Turns the gacha pools of a machine's current and next level into one row for each group, holding
 * both shares. SetData builds the rows and hands them to the pool, and UpdateComp draws each on
 * its view. The header is an item view of the same type, set separately from the level. The
 * machine must not be null.
 */
#include "Game/Modules/DropRates/GachaponDropRateView.h"

#include "Game/Data/InstanceGachaPool.h"
#include "Game/Data/InstanceGachapon.h"
#include "Schema/Tables/DGachaponGrowth.h"

namespace Zorvala {
namespace {

/// Each group number's share of the pet and item pools together; none for a level that does not exist.
OrderedMap<int, double> GetWeight(const DGachaponGrowth* level) {
    OrderedMap<int, double> shares;
    if (!level) return shares;
    // The total spans both pools, so the shares of pets and items add up together and not pool by
    // pool.
    const double total =
        InstanceGachaPool::WeightOf(level->PetGachaPool()) + InstanceGachaPool::WeightOf(level->ItemGachaPool());
    for (const std::string& text : {level->PetGachaPool(), level->ItemGachaPool()}) {
        const Ref<InstanceGachaPool> pool = InstanceGachaPool::Parse(text);
        // Skipping a total of zero avoids a division by zero; a text that gives no pool adds
        // nothing.
        if (!pool || total <= 0) continue;
        for (const Ref<InstanceGachaGroup>& group : pool->GachaGroups()) {
            // With pool weights 30 and 70, a group holding 1 of 4 in the first gets 0.3 * 0.25 =
            // 0.075. If the same number holds 2 of 4 in the second, 0.35 is added, making 0.425.
            shares[group->GroupIndex()] += pool->Weight() / total * (group->Weight() / group->TotalWeight());
        }
    }
    return shares;
}

}  // namespace

ZORVALA_COMPONENT(GachaponDropRateView);

void GachaponDropRateView::DeclareFields(Fields& fields) {
    SimplePrefabPoolView::DeclareFields(fields);
    fields.Required("groupColors", _groupColors);
    fields.Required("header", _header);
}

void GachaponDropRateView::SetData(const Ref<InstanceGachapon>& machine) {
    SetModels(GetRateItemViewModels(*machine));
    _header->SetUi(machine->HasNextLevel(), machine->CurrentLevel());
}

void GachaponDropRateView::UpdateComp(const GachaponDropRatesItemViewModel& model,
                                      const Ref<GachaponDropRatesItemView>& view) {
    SimplePrefabPoolView::UpdateComp(model, view);
    view->SetUi(model);
}

std::vector<GachaponDropRatesItemViewModel> GachaponDropRateView::GetRateItemViewModels(
    const InstanceGachapon& machine) const {
    // Merging by group gives a single row to a group found at both levels. One found only at the
    // next level keeps HasCurrentGroup false and a current rate of 0.
    OrderedMap<int, GachaponDropRatesItemViewModel> byGroup;
    for (const auto& [group, share] : GetWeight(machine.DGachaponGrowth())) {
        byGroup[group].HasCurrentGroup = true;
        byGroup[group].CurrentRate = share;
    }
    for (const auto& [group, share] : GetWeight(machine.NextDGachaponGrowth())) {
        byGroup[group].HasNextGroup = true;
        byGroup[group].NextRate = share;
    }

    std::vector<GachaponDropRatesItemViewModel> rows;
    // Each row is a copy, so filling it in leaves the map unchanged.
    for (auto [group, row] : byGroup) {
        row.GroupIndex = group;
        // The group number is the index itself, and at() throws if the colour list is too short
        // for it.
        row.BarColor = _groupColors.at(group);
        row.HasNextLevel = machine.HasNextLevel();
        rows.push_back(row);
    }
    std::ranges::sort(rows, {}, &GachaponDropRatesItemViewModel::GroupIndex);
    return rows;
}

}  // namespace Zorvala
