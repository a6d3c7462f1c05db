/*
 * Runs the card of one pet: SetPet stores the pet and its machine and redraws everything, while
 * the two buttons await calls to the inventory. The button handlers do not redraw the card; the
 * inventory's events do, through SetPet for this pet or UpdateCostButton for another. Upgrading
 * and reviving share one busy flag, so neither starts while the other runs.
 */
#include "Game/Common/Pets/PetUpgradeView.h"

#include "Base/ScopeGuard.h"
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetUpgradeView);

void PetUpgradeView::DeclareFields(Fields& fields) {
    fields.Required("petInfoView", _petInfoView);
    fields.Required("upgradeCost", _upgradeCost);
    fields.Required("reviveCost", _reviveCost);
    fields.Required("upgradeButton", _upgradeButton);
    fields.Required("reviveButton", _reviveButton);
    fields.Required("maxUpgradeReward", _maxUpgradeReward);
    fields.Required("reviveVisual", _reviveVisual);
    fields.Required("maxLevelHolder", _maxLevelHolder);
}

void PetUpgradeView::OnCreate() {
    _upgradeButton->OnClickAsync(this, &PetUpgradeView::UpgradeAsync);
    _reviveButton->OnClickAsync(this, &PetUpgradeView::ReviveAsync);

    PetInventory& pets = PetInventory::Instance();
    pets.PetUpgradedEvt.Add(this, &PetUpgradeView::OnPetChanged);
    pets.PetRevivedEvt.Add(this, &PetUpgradeView::OnPetChanged);
    pets.PetDeadEvt.Add(this, &PetUpgradeView::OnPetChanged);
    GachaponInventory::Instance().GachaponUpgradedEvt.Add(this, &PetUpgradeView::OnGachaponUpgraded);
}

const Ref<Node>& PetUpgradeView::UpgradeButtonRect() const {
    return _upgradeButton->GetNode();
}

void PetUpgradeView::SetPet(Ref<InstancePet> pet, Ref<InstanceGachapon> gachapon) {
    _pet = std::move(pet);
    _gachapon = std::move(gachapon);
    _petInfoView->SetUi(_pet).Forget();

    const bool canGrow = _pet->Owned() && _pet->CanUpgrade();
    const bool isAlive = _pet->IsAlive();
    // At most one button shows. An owned pet that can be upgraded gets the upgrade button when
    // alive and the revive button when dead; any other pet gets neither.
    _upgradeButton->SetActive(canGrow && isAlive);
    _reviveButton->SetActive(canGrow && !isAlive);
    _reviveVisual->SetActive(!isAlive);
    // The info view greys by ownership alone. This adds dead pets, and so has to follow its SetUi.
    _petInfoView->SetDesaturated(!_pet->Owned() || !isAlive);
    // The mark for the top level is left out when this card's machine is the highest unlocked one
    // and is itself at its top level.
    _maxLevelHolder->SetActive(_pet->IsMaxLevel() && !IsLastMachineComplete());
    UpdateCostButton();
}

bool PetUpgradeView::IsLastMachineComplete() const {
    const Ref<InstanceGachapon> highest = GachaponInventory::Instance().HighestUnlockGachapon();
    return highest && highest->GachaponId() == _gachapon->GachaponId() && highest->IsMaxLevel();
}

void PetUpgradeView::UpdateCostButton() {
    // A pet that cannot be upgraded keeps the old costs, which do not matter because SetPet hides
    // both buttons for it.
    if (!_pet->CanUpgrade()) return;
    if (const ResourceList costs = _pet->ReviveCost(); !costs.empty()) _reviveCost->SetUi(costs.front());
    if (const ResourceList costs = _pet->UpgradeItemCosts(); !costs.empty()) {
        _upgradeCost->SetUi(costs.front());
        // Only the first cost is shown, and it alone decides whether the button is enabled.
        _upgradeButton->SetDisabled(!ZorvalaResourceManager::Instance().HasSufficientResource(costs.front()));
    }
}

void PetUpgradeView::SetMaxUpgradeReward(const Ref<InstanceResource>& lastLevelReward) {
    _maxUpgradeReward->SetUi(lastLevelReward);
    _maxUpgradeReward->SetDesaturated(!_pet->IsMaxLevel());
    // Below the top level the reward is visible and grey; at the top level it is hidden.
    _maxUpgradeReward->SetActive(!_pet->IsMaxLevel());
}

Ref<PetViewUi> PetUpgradeView::FindPetInScene() const {
    const Ref<GachaponController> machine = GachaponController::Instance();
    const Ref<GachaponEnvironment> environment = machine ? machine->LoadedEnvironment() : nullptr;
    return environment ? environment->FindPetViewUi(_pet->PetId()) : nullptr;
}

Task<> PetUpgradeView::UpgradeAsync() {
    if (Disable || _isUpgrading || !_pet) co_return;
    _isUpgrading = true;
    // The guard clears the flag however the coroutine ends, an exception included; otherwise both
    // buttons would stay blocked.
    const ScopeGuard done([this] { _isUpgrading = false; });

    const Ref<PetViewUi> petInScene = FindPetInScene();
    if (petInScene) petInScene->PlayLevelUp();
    co_await PetInventory::Instance().ApiUpgradePet(_pet);

    // The level is read after the wait, so it counts the upgrade just made. OnPetChanged may have
    // replaced _pet in the meantime.
    if (_pet->IsMaxLevel() && _maxUpgradeReward && _maxUpgradeReward->Resource) {
        // The burst takes the reward icon as its source, so the icon is hidden only afterwards.
        MainCanvas()->CollectResourceView->Burst(_maxUpgradeReward);
        _maxUpgradeReward->SetActive(false);
    }
    if (petInScene) petInScene->PlayAnimIdle();
}

Task<> PetUpgradeView::ReviveAsync() {
    if (_isUpgrading || !_pet) co_return;
    _isUpgrading = true;
    const ScopeGuard done([this] { _isUpgrading = false; });

    // Held in a local, the pause lasts until the revive call has ended.
    const TopMenuPause pause = TopMenuPause::Take();
    co_await PetInventory::Instance().ApiRevivePet(_pet);
}

void PetUpgradeView::OnPetChanged(const Ref<InstancePet>& pet) {
    if (!_pet) return;
    // The event's object replaces the stored one, so the card goes on with the pet as the event
    // delivered it.
    if (pet->PetId() == _pet->PetId()) return SetPet(pet, _gachapon);
    // What was spent on another pet changes what is affordable here.
    UpdateCostButton();
}

void PetUpgradeView::OnGachaponUpgraded() {
    // The machine's level decides whether the top-level mark shows, so the card is redrawn with
    // the same pet.
    if (_pet) SetPet(_pet, _gachapon);
}

}  // namespace Zorvala
