/*
 * Claims the trials that the battle has newly cleared while the victory page is still coming in,
 * then hands them to the result view. The list is worked out once and shared by the claim, its
 * retry and the reveal. The next button acts on two flags: one says that the claim has been
 * answered, the other whether it succeeded. A failed claim leads to a dialogue that claims again
 * or leaves the page.
 */
#include "Game/Modules/Battle/Pages/PageBattleTrialSuccess.h"

#include "Game/Common/Pets/PetFusionViewUi.h"
#include "Game/Common/Views/PetUiSpriteLibraryView.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Battle/Pages/TrialResultView.h"
#include "Game/Modules/Battle/Rules/BattleRecord.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageBattleTrialSuccess);

void PageBattleTrialSuccess::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("nextButton", _nextButton);
    fields.Required("pet", _petUiSpriteLibraryView);
    fields.Required("fusedPet", _petFusionView);
    fields.Required("trialResultView", _trialResultView);
}

void PageBattleTrialSuccess::TransitInStarted() {
    _clearedTrials =
        TrialManager::Instance().NewlyClearedTrials(Data().Data.InstanceMonsterTrial, Data().Data.BattleRecord);
    // Not awaited, so the page comes in while the request is under way.
    ClaimAsync().Forget();
    ZorvalaPage::TransitInStarted();
}

Task<> PageBattleTrialSuccess::TransitInAsync() {
    ShowPet();
    co_await ZorvalaPage::TransitInAsync();
    // Wired after the transition, so a press during it does not reach NextClicked.
    _nextButton->OnClick(this, &PageBattleTrialSuccess::NextClicked);
}

void PageBattleTrialSuccess::ShowPet() {
    const Ref<InstancePet>& pet = Data().Data.BattleRecord->BattlePetPlayer->InstancePet();
    const Ref<InstancePetFusion>& fused = pet->PetFusion();
    _petUiSpriteLibraryView->SetActive(!fused);
    _petFusionView->SetActive(fused != nullptr);
    // The fused view loads its own sprite, so the emote animation below is skipped.
    if (fused) return _petFusionView->SetSpriteAsync(fused).Forget();

    _petUiSpriteLibraryView->SetSpriteAnimation(pet, "Emote").Forget();
    _petUiSpriteLibraryView->SetPlayAnimation(true);
}

Task<> PageBattleTrialSuccess::ClaimAsync() {
    // Lowered again for a retry, so that NextClicked ignores presses until the new answer is in.
    _claimed = false;
    const int petId = Data().Data.BattleRecord->BattlePetPlayer->InstancePet()->PetId();
    // With nothing newly cleared, the claim counts as a success and no request is sent.
    _claimSuccess =
        _clearedTrials.empty() || co_await TrialManager::Instance().ApiCompleteTrials(petId, _clearedTrials);
    _claimed = true;
}

Task<> PageBattleTrialSuccess::ClaimAgainAsync() {
    co_await ClaimAsync();
    // The page may have been destroyed during the wait. Otherwise the player moves on without a
    // second press, or sees the error again.
    if (!IsDestroyed()) NextClicked();
}

void PageBattleTrialSuccess::NextClicked() {
    if (!_claimed) return;
    if (!_claimSuccess) return ShowClaimError();

    // Hidden so that the reveal cannot be started twice.
    _nextButton->SetActive(false);
    _trialResultView->Show(_clearedTrials, {this, &PageBattleTrialSuccess::ClosePage});
}

void PageBattleTrialSuccess::ShowClaimError() {
    const DialogueOptions options{
        .Primary = {.Label = "Retry", .Callback = {this, &PageBattleTrialSuccess::ClaimAgainAsync}},
        .Secondary = {.Label = "Leave", .Callback = {this, &PageBattleTrialSuccess::ClosePage}}};
    MainAppDialogues::ShowGenericDialogue("Error", "The rewards of this trial could not be claimed.", options);
}

}  // namespace Zorvala
