#include "Game/Modules/Tutorial/RollModeTutorialPlayers.h"

#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/Modules/MainMenu/MainMenuView.h"

namespace Zorvala {

namespace {

/// The roll that earned the tutorial may have more to show, and that would stop automatic rolling again.
Task<> StartRollingAsync(Ref<GachaponController> machine) {
    co_await WaitWhile([machine] { return machine->IsBusy(); }, machine->Lifetime());
    if (!PageManager::Instance().PageController()->TopPage().As<PageLobby>()) co_return;
    machine->SetAutoRoll(true, false);
    machine->ReleaseAndSummon();
}

}  // namespace

Task<> AutoRollTutorialPlayer::StartTutorialAsync() {
    if (!BeginInLobby()) co_return;
    co_await TutorialManager::AnnounceStarUnlock(FeatureUnlockType::Auto);
    co_await TutorialManager::ShowFullScreenDialogueAsync(
        "<color=#fa620f>Press & Hold</color> Roll for auto rolling; press again to cancel!",
        "11_Press & Hold Roll for auto rolling. press again to cancel!");

    const Ref<GachaponController> machine = GachaponController::Instance();
    if (!machine) co_return;
    if (GachaponInventory::CanRoll(machine->Gachapon(), machine->CurrentRollMultiplier())) {
        co_await HoldRollButtonAsync(machine);
    } else {
        co_await TutorialManager::ShowSimpleMaskedPointerTapWithCompactDialogue(
            "Give this a try once you have enough ticket!", MainCanvas()->MainMenuView->RollButtonRect,
            {.Opacity = kOverlayOpacity});
    }
}

Task<> AutoRollTutorialPlayer::HoldRollButtonAsync(Ref<GachaponController> machine) {
    const PointerOptions hold{.Opacity = kOverlayOpacity,
                              .Hold = true,
                              .Pressed = {machine, &GachaponController::MachineBodyPress},
                              .Released = {machine, &GachaponController::MachineBodyRelease}};
    co_await TutorialManager::ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->RollButtonRect, hold);
    StartRollingAsync(machine).Forget();
}

Task<> RollMultiplierTutorialPlayer::StartTutorialAsync(Ref<InstancePet> showBossAppearAnimationPet) {
    if (!BeginInLobby()) co_return;
    co_await TutorialManager::CloseAllPageUntilLobby();
    co_await TutorialManager::PlayStarUnlockBreakButton(FeatureUnlockType::RollMultiplier);
    co_await TutorialManager::ShowBossAppearAnimation(showBossAppearAnimationPet);
    co_await TutorialManager::ShowFeatureUnlockAnimation(FeatureUnlockType::RollMultiplier, [] {
        TutorialManager::RestoreStarUnlockButton();
        MainCanvas()->MainMenuView->UpdateUnlockState();
    });
    co_await TutorialManager::ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->MultiplierButtonRect,
                                                         {.Opacity = kOverlayOpacity});
    MainApp::Instance().MultiplierClicked();
}

}  // namespace Zorvala
