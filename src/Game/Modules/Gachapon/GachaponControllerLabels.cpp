/*
 * Works out the numbers behind the machine's labels and badges, and pushes them to the menu, the
 * bars and the notification nodes. A multiplier change goes through SetRollMultiplier, which
 * stores it in the controller, the inventory and the menu, then lowers it if the machine's cost is
 * not covered. The badges weigh the player's gold against the upgrade costs of owned pets. SetPity
 * needs a bound _gachapon, while the level and badge updates return early without one.
 */
#include "Base/Format.h"
#include "Base/Text.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Schema/GlobalConfig.h"
#include "Schema/Tables/DGachaponGrowth.h"

// The multiplier, the pity bar, the machine's level and the two upgrade badges.
namespace Zorvala {
namespace {

/// The gold cost of every level that the machine's owned pets can still gain, cheapest first.
std::vector<int> UpgradeCostsOf(const Ref<InstanceGachapon>& machine) {
    std::vector<int> costs;
    for (const auto& pet : machine->GetAllPets()) {
        if (pet->Owned()) std::ranges::copy(pet->GetAllUpgradableCosts(), std::back_inserter(costs));
    }
    std::ranges::sort(costs);
    return costs;
}

// Spends a running copy of the gold from the front of the list, so the costs must arrive sorted.
// With costs 10, 20 and 50 and 60 gold, 50 and then 30 are left, the last cost ends the loop, and
// the count is 2.
int CountAffordable(const std::vector<int>& costs, int64_t gold) {
    int count = 0;
    for (const int cost : costs) {
        if (cost >= gold) break;
        gold -= cost;
        ++count;
    }
    return count;
}

}  // namespace

// Parsed on first use and then kept from low to high, so that an index doubles as a rank for the
// walk down in GetHighestPossibleMultiplierIndex.
const std::vector<int>& GachaponController::RollMultipliers() {
    if (!_rollMultipliers.empty()) return _rollMultipliers;
    // A faulty text leaves the list empty, so that it is read again rather than taken in part.
    std::vector<int> multipliers;
    for (const std::string& piece : Split(GlobalConfig::GetRawConfig(GlobalConfigType::RollMultiplier), '|')) {
        const std::optional<int> multiplier = ParseInt(piece);
        if (!multiplier) throw std::invalid_argument("The roll multiplier '" + piece + "' is no whole number");
        multipliers.push_back(*multiplier);
    }
    std::ranges::stable_sort(multipliers);
    _rollMultipliers = std::move(multipliers);
    return _rollMultipliers;
}

// Gives -1 for a multiplier that is not in the list; MultiplierClicked adds one to that and so
// starts at the lowest entry.
int GachaponController::MultiplierIndex() {
    const auto found = std::ranges::find(RollMultipliers(), _currentRollMultiplier);
    return found == _rollMultipliers.end() ? -1 : static_cast<int>(found - _rollMultipliers.begin());
}

// The last step can lead back here through CheckRollMultiplier. That nested call carries an index
// that passed the cost test, or 0, so it goes no deeper.
void GachaponController::SetRollMultiplier(int rollMultiplier) {
    _currentRollMultiplier = rollMultiplier;
    GachaponInventory::Instance().SetRollMultiplier(rollMultiplier);
    Menu()->SetMultiplier(rollMultiplier);
    if (_gachapon) CheckRollMultiplier();
}

void GachaponController::SetRollMultiplierIndex(int index) {
    const std::vector<int>& multipliers = RollMultipliers();
    SetRollMultiplier(multipliers[std::clamp<int>(index, 0, multipliers.size() - 1)]);
}

void GachaponController::MultiplierClicked() {
    const int next = MultiplierIndex() + 1;
    SetRollMultiplierIndex(next % RollMultipliers().size());
}

// Index 0 is the floor and is returned untested: a result of 0 does not prove that the player can
// pay for a roll.
int GachaponController::GetHighestPossibleMultiplierIndex() {
    int index = static_cast<int>(RollMultipliers().size()) - 1;
    while (index > 0 && !GachaponInventory::HasSufficientCostToRoll(_gachapon, _rollMultipliers[index])) --index;
    return index;
}

void GachaponController::CheckRollMultiplier() {
    const int index = MultiplierIndex();
    if (index <= 0) return;
    if (const int highest = GetHighestPossibleMultiplierIndex(); highest < index) SetRollMultiplierIndex(highest);
}

// With 10 pulls needed and a pity of 8, the bar stands at 0.8 and 3 rolls are left; at a pity of
// 10 it is full and the next roll is the unique one. If no pulls are needed, the bar is full,
// which also avoids a division by zero.
void GachaponController::SetPity() {
    const int pity = _gachapon->CurrentPity();
    const int needed = _gachapon->DGachaponGrowth()->IPityPullCount();
    const int rollsLeft = needed - pity + 1;
    _pityBar->SetValue(needed > 0 ? static_cast<float>(pity) / needed : 1);
    _pityBar->SetLabel(rollsLeft >= 2 ? Format("{0} rolls to get a unique pet!", rollsLeft)
                                      : "Next roll is a unique pet!");
}

void GachaponController::UpdateGachaponLevel() {
    if (!_gachapon) return;
    int gained = 0, possible = 0;
    for (const auto& pet : _gachapon->GetAllPets()) {
        // Levels count from 1, so a pet at level 3 of 5 adds 2 of 4 steps.
        gained += pet->CurrentLevel() - 1;
        possible += pet->MaxLevel() - 1;
    }
    _levelBar->SetProgress(gained, possible);
}

void GachaponController::CheckPetLevelUpNotification() {
    if (!_gachapon) return;
    const int64_t gold = ZorvalaResourceManager::Instance().GetItemQuantity(ItemType::Gold);
    std::vector<int> costs = UpgradeCostsOf(_gachapon);
    const int count = CountAffordable(costs, gold);
    _levelUpNotification->SetActive(count > 0);
    _levelUpNotificationLabel->SetText(Format("{0}", count));

    // Switched off before the early return, so that a badge lit on another machine goes out on the
    // highest one.
    _stageChangeNotification->SetActive(false);
    const Ref<InstanceGachapon> highest = GachaponInventory::Instance().HighestUnlockGachapon();
    if (!highest || highest->GachaponId() == _gachapon->GachaponId()) return;
    // Away from the highest machine, the badge weighs its upgrades together with those of the machine on screen.
    std::ranges::copy(UpgradeCostsOf(highest), std::back_inserter(costs));
    _stageChangeNotification->SetActive(!costs.empty() && gold >= std::ranges::min(costs));
}

}  // namespace Zorvala
