/*
 * Shows one pet of a list and switches its panels between growth and fusion. The page parameter
 * supplies the pet, the list and the wanted mode. ShowPet runs SetUi behind the content
 * transition, and SetUi fills the buttons, the sprite, the info and the detail panel in that
 * order. An upgrade is done here and swaps in the pet from the answer, while evolution and
 * transmutation run on overlay pages and come back as inventory events.
 */
#include "Game/Modules/PetGrowth/PagePetDetail.h"

#include "Base/Format.h"
#include "Engine/Layout/Layouts.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Common/Views/PetUiSpriteLibraryView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetRecipe.h"
#include "Game/Data/InstanceResource.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/PlainResources.h"
#include "Game/Data/ResourceList.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/PetGrowth/HeldMaterials.h"
#include "Game/Modules/PetGrowth/PagePetEvolve.h"
#include "Game/Modules/PetGrowth/PagePetRecipeFuse.h"
#include "Game/Modules/PetGrowth/PagePetTransmute.h"
#include "Game/Runtime/PageManager/Controllers/PageController.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"
#include "Game/UiAnimation/AnimationController.h"
#include "Game/UiAnimation/AnimationGroup.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePetDetail);

void PagePetDetail::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("nextButton", _nextButton);
    fields.Required("prevButton", _prevButton);
    fields.Required("upgradeButton", _upgradeButton);
    fields.Required("transmuteButton", _transmuteButton);
    fields.Required("evolveButton", _evolveButton);
    fields.Required("fuseButton", _fuseButton);
    fields.Required("infoToggleButton", _infoToggleButton);
    fields.Required("uiAnimation", _uiAnimation);
    fields.Required("arrowsTransitions", _arrowsTransitions);
    fields.Required("petInfoView", _petInfoView);
    fields.Required("petUiSpriteLibraryView", _petUiSpriteLibraryView);
    fields.Required("upgradeCost", _upgradeCost);
    fields.Required("skillStatsPanel", _skillStatsPanel);
    fields.Required("fuseMaterial", _fuseMaterial);
}

void PagePetDetail::OnCreate() {
    _closeButton->OnClick(this, &PagePetDetail::ClosePage);
    _nextButton->OnClick(this, &PagePetDetail::NextClicked);
    _prevButton->OnClick(this, &PagePetDetail::PrevClicked);
    // These start hidden, so that none can be pressed before SetUi has worked out which of them
    // suit the pet.
    for (const auto& button : {_upgradeButton, _transmuteButton, _evolveButton, _fuseButton, _infoToggleButton})
        button->SetActive(false);
    _upgradeButton->OnClickAsync(this, &PagePetDetail::UpgradeClicked);
    _evolveButton->OnClick(this, &PagePetDetail::EvolveClicked);
    _transmuteButton->OnClick(this, &PagePetDetail::TransmuteClicked);
    _fuseButton->OnClick(this, &PagePetDetail::FuseClicked);
    _infoToggleButton->OnClick(this, &PagePetDetail::ToggleInfo);
    _fuseMaterial->CustomUpdateCompAction = {this, &PagePetDetail::CustomUpdateCompAction};

    PetInventory::Instance().PetEvolvedEvt.Add(this, &PagePetDetail::PetInventoryOnPetEvolvedEvt);
    PetInventory::Instance().PetTransmutedEvt.Add(this, &PagePetDetail::PetInventoryOnPetTransmutedEvt);
    ZorvalaResourceManager::Instance().ResourceAddedEvt.Add(this, &PagePetDetail::OnResourceChanged);
    ZorvalaResourceManager::Instance().ResourceRemovedEvt.Add(this, &PagePetDetail::OnResourceChanged);
}

void PagePetDetail::TransitInStarted() {
    _uiTransition = MakeRef<AnimationController>(_uiAnimation);
    _pet = Data().Data.Pet;
    _pets = Data().Data.Pets;
    _fuseMode = Data().Data.FuseMode && _pet->HasRecipe();
    // An index of -1 marks a pet that the list lacks. The arrows cope with it: next steps to 0,
    // and previous falls below 0 and wraps to the last pet.
    const auto place = std::ranges::find(_pets, _pet);
    _currentIndex = place == _pets.end() ? -1 : static_cast<int>(place - _pets.begin());

    // The arrows join the page's own transition only if there is another pet to step to, and only
    // if that transition is a group that can take them.
    const auto group = _pageTransition.Animation().As<AnimationGroup>();
    if (group && _pets.size() > 1) std::ranges::copy(_arrowsTransitions, std::back_inserter(group->Animations()));
    ZorvalaPage::TransitInStarted();
}

void PagePetDetail::TransitInEnded() {
    // The content waits until the page itself has come in.
    ShowPet(_pet);
    ZorvalaPage::TransitInEnded();
}

void PagePetDetail::ShowPet(Ref<InstancePet> pet) {
    _pet = std::move(pet);
    // The content plays in once it is filled.
    _uiTransition->ShowWithAsyncDataAsync(Callback<Task<>()>(this, &PagePetDetail::SetUi)).Forget();
}

// The mode is worked out again for each pet, since one pet of the list may have a recipe and the
// next none. SetDetailPanel must come last: in fuse mode it overrides the owned state and the
// animation that the steps before it have set.
Task<> PagePetDetail::SetUi() {
    _fuseMode = Data().Data.FuseMode && _pet->HasRecipe();
    _infoToggleButton->SetActive(_fuseMode);
    SetButton(_pet);
    const bool owned = _pet->Owned();
    co_await _petUiSpriteLibraryView->SetSpriteAnimation(_pet, "Idle");
    _petUiSpriteLibraryView->SetPlayAnimation(owned);
    co_await _petInfoView->SetUi(_pet);
    SetDetailPanel();
}

// Outside fuse mode an owned pet offers either the upgrade or the transmutation, never both,
// because isGrown is canGrow without canUpgrade. An owned pet that can evolve but not upgrade
// shows transmute and evolve; a pet that is not owned shows no growth button.
void PagePetDetail::SetButton(const Ref<InstancePet>& pet) {
    const bool canGrow = !_fuseMode && pet->Owned();
    const bool canUpgrade = canGrow && pet->CanUpgrade();
    const bool isGrown = canGrow && !canUpgrade;
    _fuseButton->SetActive(_fuseMode);
    _upgradeButton->SetActive(canUpgrade);
    _transmuteButton->SetActive(isGrown);
    _evolveButton->SetActive(isGrown && pet->CanEvolve());
    if (!canUpgrade) return;

    const ResourceList costs = pet->UpgradeItemCosts();
    // Only the first cost has an icon. With an empty list the icon keeps what it showed before.
    if (!costs.empty()) _upgradeCost->SetUi(costs.front());
}

void PagePetDetail::SetDetailPanel() {
    _skillStatsPanel->SetActive(!_fuseMode);
    _fuseMaterial->SetActive(_fuseMode);
    // Outside fuse mode, what SetUi wrote to the info view stands.
    if (!_fuseMode) return;

    const Ref<InstancePetRecipe> recipe = _pet->InstancePetRecipe();
    // Affordability is measured against the recipe's price. The list from HeldMaterials carries
    // stock, which says nothing about what is needed.
    const bool affordable = ZorvalaResourceManager::Instance().HasSufficientResource(recipe->RecipeCost());
    // The pet of a recipe is drawn as owned even if the player has none. Missing materials show as
    // lost colour and a stopped animation instead.
    _petInfoView->SetOwnedState(true);
    _petInfoView->ShowShardHolder(false);
    _petInfoView->SetDesaturated(!affordable);
    _petUiSpriteLibraryView->SetPlayAnimation(affordable);
    _fuseMaterial->SetModels(HeldMaterials(recipe));
}

// The quantity here is the stock that HeldMaterials wrote, not the price. A stock of 0 gives a
// grey icon with red text, and a stock of 12 gives "Owned: 12".
void PagePetDetail::CustomUpdateCompAction(const Ref<InstanceResource>& material,
                                           const Ref<ZorvalaResourceIconView>& icon) {
    const int64_t held = material->Quantity();
    icon->SetDesaturated(held == 0);
    icon->SetQuantity(held == 0 ? "<color=red>Owned: 0</color>" : Format("Owned: {0:N0}", held));
}

void PagePetDetail::ToggleInfo() {
    if (!_fuseMode) return;
    // The materials take over the panel's state before the panel flips, so one of the two is
    // visible at a time. Swapping these lines would show or hide both together.
    _fuseMaterial->SetActive(_skillStatsPanel->IsActive());
    _skillStatsPanel->SetActive(!_skillStatsPanel->IsActive());
}

void PagePetDetail::NextClicked() {
    if (_pets.empty()) return;
    // Wraps at the end: with three pets, index 2 becomes 3 and then 0.
    if (++_currentIndex >= std::ssize(_pets)) _currentIndex = 0;
    ShowPet(_pets[_currentIndex]);
}

void PagePetDetail::PrevClicked() {
    if (_pets.empty()) return;
    // Wraps at the start: with three pets, index 0 becomes -1 and then 2.
    if (--_currentIndex < 0) _currentIndex = static_cast<int>(_pets.size()) - 1;
    ShowPet(_pets[_currentIndex]);
}

Task<> PagePetDetail::UpgradeClicked() {
    if (!_pet->CanUpgrade()) co_return;
    const auto answer = co_await PetInventory::Instance().ApiUpgradePet(_pet);
    // The page may have ended while the call ran, and its views are then left alone.
    if (!answer.IsSuccess() || PageModel()->HasEnded()) co_return;

    _pet = answer.Data;
    // Called without the transition, so the new values replace the old ones in place.
    SetUi().Forget();
}

// While another page lies on top, the evolve, transmute and fuse buttons open nothing, which keeps
// overlays from stacking up.
bool PagePetDetail::IsTopPage() const {
    return PageManager::Instance().PageController()->IsTopPage(PageModel()->Page());
}

void PagePetDetail::EvolveClicked() {
    if (IsTopPage() && _pet->CanEvolve())
        PageManager::Instance().OpenSimpleZorvalaPage<PagePetEvolve>(_pet, PageLayer::Overlay, true);
}

void PagePetDetail::TransmuteClicked() {
    if (IsTopPage() && _pet->CanTransmute())
        PageManager::Instance().OpenSimpleZorvalaPage<PagePetTransmute>(_pet, PageLayer::Overlay, true);
}

void PagePetDetail::FuseClicked() {
    if (!IsTopPage()) return;
    PageManager::Instance().OpenSimpleZorvalaPage<PagePetRecipeFuse>(_pet->InstancePetRecipe(), PageLayer::Overlay,
                                                                     true);
}

void PagePetDetail::OnResourceChanged(const Ref<InstanceResource>& resource, int64_t) {
    // Gaining or spending pet essence changes both the counts and the affordability shown in fuse
    // mode. Other resources, and the growth mode, need no redraw.
    if (_fuseMode && resource.As<InstancePetEssence>()) SetDetailPanel();
}

void PagePetDetail::PetInventoryOnPetEvolvedEvt(const Ref<InstancePet>& oldPet, const Ref<InstancePet>& evolvedPet) {
    if (!_pet || !evolvedPet || oldPet->Uid() != _pet->Uid()) return;

    // The evolved pet takes the old one's place in the list, so the arrows meet it where its
    // predecessor stood. If the list lacks the shown pet, the evolved one goes to the front.
    if (const auto place = std::ranges::find(_pets, _pet); place != _pets.end()) {
        *place = evolvedPet;
    } else {
        _pets.insert(_pets.begin(), evolvedPet);
    }
    _pet = evolvedPet;
    SetUi().Forget();
}

void PagePetDetail::PetInventoryOnPetTransmutedEvt(const Ref<InstancePet>& pet) {
    // The event is raised for whichever pet was transmuted, so the Uid picks out the one on show.
    // The transmute page leaves the closing and the message to this handler.
    if (!_pet || pet->Uid() != _pet->Uid()) return;
    ClosePage();
    MainAppDialogues::ShowGenericDialogue("Success", "Pet successfully transmuted", "Okay");
}

}  // namespace Zorvala
