/*
 * Scripts two lessons about rolling, each of which gives up at once if BeginInLobby refuses. The
 * first explains automatic rolling and, if a roll is possible, has the player hold the roll
 * button, then switches the mode on and starts a roll. The second plays the unlock animations and
 * then points at the multiplier button. Both act on the real lobby controls, so what they start is
 * real.
 */
#include "Game/Modules/Tutorial/RollModeTutorialPlayers.h"

#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/MainMenu/MainMenuView.h"

namespace Zorvala {

namespace {

/// The roll that earned the tutorial is still showing what followed it, and that waits for the tutorial to end. The
/// taught roll starts once that roll has ended, unless its end has started the next automatic roll already.
Task<> RollOnceFinishedAsync(Ref<GachaponController> machine) {
    co_await WaitWhile([machine] { return machine->IsFinishingRoll(); }, machine->Lifetime());
    if (machine->IsBusy()) co_return;
    machine->ReleaseAndSummon();
}

}  // namespace

Task<> AutoRollTutorialPlayer::StartTutorialAsync(Ref<InstancePet> /*showBossAppearAnimationPet*/) {
    if (!BeginInLobby()) co_return;
    co_await TutorialManager::AnnounceStarUnlock(FeatureUnlockType::Auto);
    co_await TutorialManager::ShowFullScreenDialogueAsync(
        "<color=#fa620f>Press & Hold</color> Roll for auto rolling; press again to cancel!",
        "11_Press & Hold Roll for auto rolling. press again to cancel!");

    const Ref<GachaponController> machine = GachaponController::Instance();
    if (!machine) co_return;
    // Asked for the multiplier now set, since a higher one may need more than the player has. If
    // it can't roll, the player gets only a hint, and automatic rolling stays as it was.
    if (GachaponInventory::CanRoll(machine->Gachapon(), machine->CurrentRollMultiplier())) {
        co_await HoldRollButtonAsync(machine);
    } else {
        co_await TutorialManager::ShowSimpleMaskedPointerTapWithCompactDialogue(
            "Give this a try once you have enough ticket!", MainCanvas()->MainMenuView->RollButtonRect,
            {.Opacity = _overlayOpacity});
    }
}

Task<> AutoRollTutorialPlayer::HoldRollButtonAsync(Ref<GachaponController> machine) {
    const PointerOptions hold{.Opacity = _overlayOpacity,
                              .Hold = true,
                              .Pressed = {machine, &GachaponController::MachineBodyPress},
                              .Released = {machine, &GachaponController::MachineBodyRelease}};
    // Runs once the hold is complete. It only closes the pointer and switches the mode on; the
    // roll itself is started further down.
    const PointerCallback held{machine, [machine = machine.Get()] {
                                   TutorialManager::CloseMaskPointer().Forget();
                                   machine->SetAutoRoll(true, false);
                               }};
    co_await TutorialManager::ShowMaskPointer(held, MainCanvas()->MainMenuView->RollButtonRect, hold);
    // The hold is reported through the callback, so the script waits here for the pointer to be
    // gone before it starts a roll.
    co_await WaitUntil(&TutorialManager::MaskPointerClosed, machine->Lifetime());
    // Not awaited: the roll that is finishing waits for this tutorial to end, so waiting for it
    // here would leave each waiting for the other.
    if (machine->IsFinishingRoll()) co_return RollOnceFinishedAsync(machine).Forget();
    machine->ReleaseAndSummon();
}

Task<> RollMultiplierTutorialPlayer::StartTutorialAsync(Ref<InstancePet> showBossAppearAnimationPet) {
    if (!BeginInLobby()) co_return;
    co_await TutorialManager::CloseAllPageUntilLobby();
    co_await TutorialManager::PlayStarUnlockBreakButton(FeatureUnlockType::RollMultiplier);
    co_await TutorialManager::ShowBossAppearAnimation(showBossAppearAnimationPet);
    // Restoring the button is handed over as a callback, so it happens when the unlock animation
    // calls for it, not before.
    co_await TutorialManager::ShowFeatureUnlockAnimation(FeatureUnlockType::RollMultiplier, [] {
        TutorialManager::RestoreStarUnlockButton();
        MainCanvas()->MainMenuView->UpdateUnlockState();
    });
    co_await TutorialManager::ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->MultiplierButtonRect,
                                                         {.Opacity = _overlayOpacity});
    // The pointer page takes the tap itself, so the button beneath never receives it and its click
    // is made here.
    MainApp::Instance().MultiplierClicked();
}

}  // namespace Zorvala
