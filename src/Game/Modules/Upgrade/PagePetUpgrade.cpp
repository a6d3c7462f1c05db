/*
 * Shows one machine's pets as upgrade cards and keeps gold, cards, progress and the unlock button
 * in step with the player's data. OnCreate subscribes to the data events, which may fire before
 * the page has a machine, so the handlers return early until TransitInStarted sets it. RefreshUi
 * then redraws everything from a new album. When an upgrade leaves a boss announcement pending,
 * the page closes itself and the announcement follows once it is out.
 */
#include "Game/Modules/Upgrade/PagePetUpgrade.h"

#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/Tutorial/InitialTutorialPlayer.h"
#include "Game/Modules/Upgrade/AlbumStageView.h"
#include "Schema/Tables/DGachaponGrowth.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetUpgradePoolView);
ZORVALA_COMPONENT(PagePetUpgrade);

void PagePetUpgrade::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("stageLabel", _stageLabel);
    fields.Required("closeButton", _closeButton);
    fields.Required("unlockButton", _unlockButton);
    fields.Required("petIconPoolView", _petIconPoolView);
    fields.Required("rewardIcon", _rewardIcon);
    fields.Required("progressBar", _progressBar);
    fields.Required("progressLabel", _progressLabel);
    fields.Required("stageView", _stageView);
    fields.Required("goldLabel", _goldLabel);
}

void PagePetUpgrade::OnCreate() {
    ZorvalaResourceManager& resources = ZorvalaResourceManager::Instance();
    resources.ResourceAddedEvt.Add(this, &PagePetUpgrade::RefreshUi);
    resources.ResourceRemovedEvt.Add(this, &PagePetUpgrade::RefreshUi);
    // A pet upgrade redraws only the progress. Gold and cards are redrawn by the two resource
    // events above.
    resources.PetInventory().PetUpgradedEvt.Add(this, &PagePetUpgrade::SetProgress);
    resources.GachaponInventory().GachaponUpgradedEvt.Add(this, &PagePetUpgrade::OnGachaponUpgraded);
}

void PagePetUpgrade::TransitInStarted() {
    if (const auto lobby = PageManager::Find<PageLobby>()) {
        lobby->HideTopHud();
        lobby->HideMachineButtons();
    }
    MainApp::Instance().MainMenuView()->HideSideMenu();
    // Has to come before the player can upgrade anything here, because OnGachaponUpgraded later
    // asks the same object about a new boss.
    _boss.RememberBossState();
    _closeButton->OnClick(this, &PagePetUpgrade::ClosePage);
    _unlockButton->OnClick(&BossAnnouncement::OpenBossMission);
    ZorvalaPage::TransitInStarted();

    _machine = Data().Data;
    _stageLabel->SetText(_machine->StageNumberLabel());
    _stageView->SetUi(_machine);
    ShowStageBoss();
    // Set before RefreshUi, whose first pass may have to build the cards through SetModels.
    _petIconPoolView->CustomUpdateCompAction = {this, &PagePetUpgrade::FillCard};
    RefreshUi();
}

void PagePetUpgrade::TransitOutStarted() {
    // During a free roll the lobby's HUD and machine buttons stay hidden, while the side menu
    // comes back in either case. The lobby may also not be open at all.
    if (const auto lobby = PageManager::Find<PageLobby>(); lobby && !GachaponInventory::IsFreeRoll()) {
        lobby->ShowTopHud();
        lobby->ShowMachineButtons();
    }
    MainApp::Instance().MainMenuView()->ShowSideMenu();
    ZorvalaPage::TransitOutStarted();
}

void PagePetUpgrade::TransitOutEnded() {
    ZorvalaPage::TransitOutEnded();
    // Waits until the page is fully out, so the announcement doesn't compete with its closing
    // transition.
    _boss.ShowIfPending();
}

void PagePetUpgrade::ClosePage() {
    // The close button and the automatic close after an upgrade both come through here, so a
    // disabled page ignores both.
    if (!_disable) ZorvalaPage::ClosePage();
}

void PagePetUpgrade::Disable() {
    _disable = true;
    for (const Ref<PetUpgradeView>& card : _petIconPoolView->SpawnedList()) card->Disable = true;
}

Ref<Node> PagePetUpgrade::GetUpgradeButtonRect(int petId) const {
    for (const Ref<PetUpgradeView>& card : _petIconPoolView->SpawnedList()) {
        if (card->Pet()->PetId() == petId) return card->UpgradeButtonRect();
    }
    return nullptr;
}

void PagePetUpgrade::ShowStageBoss() {
    const Ref<InstancePet> boss = GachaponInventory::Instance().GetStageBoss(_machine->GachaponId());
    _rewardIcon->SetActive(bool(boss));
    if (!boss) return;
    _rewardIcon->SetUi(Ref<InstanceResource>(boss));
    // The icon keeps its colours only while the boss is unbeaten.
    _rewardIcon->SetDesaturated(!GachaponInventory::IsUnbeatenBoss(boss->PetId()));
}

void PagePetUpgrade::RefreshUi() {
    if (!_machine) return;
    // The album is built anew on each refresh, and before the calls below, since the cards and the
    // progress both read it.
    _petAlbum = MakeRef<InstancePetAlbum>(_machine->PetAlbumId());
    ShowGold();
    ShowCards();
    SetProgress();
    SetUnlockButton();
}

void PagePetUpgrade::ShowGold() {
    // The tutorial's counters are acted, and the player holds more gold than they show until the script ends.
    const auto tutorial = InitialTutorialPlayer::Instance();
    const int64_t gold =
        tutorial ? tutorial->ShownGold() : ZorvalaResourceManager::Instance().GetItemQuantity(ItemType::Gold);
    _goldLabel->SetText(ToString(gold, "N0"));
}

void PagePetUpgrade::ShowCards() {
    const auto& pets = _petAlbum->Pets();
    const auto cards = _petIconPoolView->SpawnedList();
    // Cards are rebuilt only when their number differs from the number of pets, as on the first
    // refresh. Otherwise card i is refilled with pet i, which relies on the album listing its pets
    // in a stable order.
    if (cards.size() != pets.size()) return _petIconPoolView->SetModels(pets);
    // Snapshots arrive in the middle of an upgrade, so each card must keep its species.
    for (size_t i = 0; i < pets.size(); ++i) FillCard(pets[i], cards[i]);
}

void PagePetUpgrade::FillCard(const Ref<InstancePet>& pet, const Ref<PetUpgradeView>& card) {
    const ResourceList rewards =
        InstanceResourceFactory::ParseResources(_machine->MaxDGachaponGrowth()->RUpgradeRewards());
    card->SetPet(pet, _machine);
    // Only the first reward of the machine's top growth row is shown, and it is the same on every
    // card. An empty list leaves the card's reward untouched.
    if (!rewards.empty()) card->SetMaxUpgradeReward(rewards.front());
}

// Counts levels gained above level 1. Pets at levels 1, 3 and 5 with a maximum of 5 give 0 + 2 + 4
// = 6 of 4 + 4 + 4 = 12, so the label reads 6/12 and the bar stands at 0.5. If no pet can gain a
// level, the bar is full, which also avoids a division by zero.
void PagePetUpgrade::SetProgress() {
    if (!_petAlbum) return;
    int gained = 0;
    int possible = 0;
    for (const Ref<InstancePet>& pet : _petAlbum->Pets()) {
        gained += pet->CurrentLevel() - 1;
        possible += pet->MaxLevel() - 1;
    }
    _progressLabel->SetText(Format("{0}/{1}", gained, possible));
    _progressBar->SetValue(possible > 0 ? static_cast<float>(gained) / possible : 1);
}

// The button appears only when this machine is at its maximum level and is also the highest one
// unlocked. Callers must make sure that _machine is set.
void PagePetUpgrade::SetUnlockButton() {
    const Ref<InstanceGachapon> highest = GachaponInventory::Instance().HighestUnlockGachapon();
    _unlockButton->SetActive(_machine->IsMaxLevel() && highest && highest->GachaponId() == _machine->GachaponId());
}

void PagePetUpgrade::OnGachaponUpgraded(const Ref<InstanceGachapon>& machine) {
    if (!_machine) return;
    if (machine->TypeId() == _machine->TypeId()) {
        // The event's instance replaces the page's own, so that the later level check reads the
        // upgraded machine.
        _machine = machine;
        _boss.NoticeNewBoss();
        _boss.OfferToTutorial(machine);
        if (_boss.IsPending()) ClosePage();
    }
    // Also runs when another machine was upgraded, as the button depends on the highest unlocked
    // machine too.
    SetUnlockButton();
}

}  // namespace Zorvala
