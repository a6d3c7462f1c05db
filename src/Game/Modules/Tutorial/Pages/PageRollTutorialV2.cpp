/*
 * Drives a machine screen on which a script acts out its rolls. On the way in it fills in the
 * figures and loads the player's active machine. After that it plays the presses, summons and
 * menus its caller asks for, handing most of the work to the GachaponController. It keeps no count
 * of rolls or steps, so their order is the caller's to keep.
 */
#include "Game/Modules/Tutorial/Pages/PageRollTutorialV2.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Views/AvatarView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

namespace {
// Passed as both the count and the total, so the gauge opens full at 50 of 50, whatever the player
// holds.
constexpr int kShownTokens = 50;
}

ZORVALA_COMPONENT(PageRollTutorialV2);

void PageRollTutorialV2::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("gachaponController", GachaponController);
    fields.Required("topMenuView", TopMenuView);
    fields.Required("rollButton", RollButton);
    fields.Required("upgradeButton", UpgradeButtonRect);
    fields.Required("rollCostView", _rollCostView);
    fields.Required("tokenBar", _tokenBar);
    fields.Required("avatarView", _avatarView);
    fields.Required("levelUpLabel", _levelUpLabel);
    fields.Required("levelUpNotification", _levelUpNotification);
    fields.Required("levelUpNotificationLabel", _levelUpNotificationLabel);
    fields.Required("rollButtonPressEffect", _rollButtonPressEffect);
    fields.Required("topMenuAnimation", _topMenuAnimation);
    fields.Required("bottomMenuAnimation", _bottomMenuAnimation);
    fields.Required("rollButtonChargeVfx", _rollButtonChargeVfx);
    fields.Required("holdSfx", _holdSfx);
}

Task<> PageRollTutorialV2::TransitInAsync() {
    // Loading the machine takes frames, in which the page is not to be seen before it fades in.
    _pageTransition.Conceal(GetNode());
    SetInitialUi();
    // Awaited because the next two calls need the machine in place: ShowPetsAsCaught reads its
    // loaded environment.
    co_await GachaponController->SetGachapon(GachaponInventory::Instance().CurrentActive(), true, true);
    GachaponController->DisableEmoteCheck(true);
    // The pets get their grey, lifeless look before the fade, and ShowPets runs only after it, so
    // they already look caught by then.
    ShowPetsAsCaught();
    co_await ZorvalaPage::TransitInAsync();
    GachaponController->ShowPets();
}

void PageRollTutorialV2::SetInitialUi() {
    _avatarView->SetUi(AccountManager::Instance().PlayerProfile());
    _rollCostView->SetUi(Ref<InstanceResource>(InstanceResourceFactory::CreateItem(ItemType::GachaponToken, 1)));
    SetTokenCount(kShownTokens, kShownTokens);
}

void PageRollTutorialV2::SetTokenCount(int current, int total) {
    // Changes the gauge alone; no tokens are spent or granted here.
    _tokenBar->SetProgress(current, total);
}

void PageRollTutorialV2::ShowPetsAsCaught() {
    const Ref<GachaponEnvironment> environment = GachaponController->LoadedEnvironment();
    // Without a loaded environment there are no pets to change, and the page still comes in.
    if (!environment) return;
    for (const Ref<PetViewUi>& pet : environment->PetViews()) {
        pet->SetDesaturated(true);
        pet->PlayAnimDead();
    }
}

Task<> PageRollTutorialV2::ShowMenuAsync() {
    // Started without being awaited, so both menus come in together and the returned task follows
    // the bottom one alone.
    ShowTopMenu();
    return _bottomMenuAnimation->TransitInAsync();
}

void PageRollTutorialV2::ShowTopMenu() {
    _topMenuAnimation->TransitInAsync().Forget();
}

Task<> PageRollTutorialV2::DoSummonResourceAnimationAsync(RewardDisplayList rewardDisplays, int fakeStarHudCount,
                                                          Rarity ballRarity, bool forcePetIsNew) {
    // The controller's own task is returned, so a caller that awaits it resumes when the summon
    // animation is over.
    return GachaponController->DoSummonAnimationAsyncV2(std::move(rewardDisplays), TopMenuPause::kNone, ballRarity,
                                                        fakeStarHudCount, {}, forcePetIsNew);
}

Task<> PageRollTutorialV2::DoSummonMiniGameAnimationAsync(Ref<InstanceMiniGame> miniGame) {
    // The squeeze belongs to the mini-game roll alone; the resource roll above goes straight to
    // its summon.
    GachaponController->SqueezeMachineBody();
    return GachaponController->DoSummonMiniGameAnimationAsync(std::move(miniGame), TopMenuPause::kNone);
}

// Starts four things that RollReleased ends one by one: the sound, the machine's press, the charge
// effect and the button effect. Call the two in pairs, or the machine stays pressed in.
void PageRollTutorialV2::RollPressed() {
    _holdSfx->Play();
    GachaponController->MachineBodyPress();
    _rollButtonChargeVfx->Play();
    _rollButtonPressEffect->TransitInAsync().Forget();
}

void PageRollTutorialV2::RollReleased() {
    _holdSfx->Stop();
    GachaponController->MachineBodyRelease();
    _rollButtonChargeVfx->Stop();
    _rollButtonPressEffect->TransitOutAsync().Forget();
}

void PageRollTutorialV2::SetLevelUpNotificationLabelText(const std::string& text) {
    _levelUpNotificationLabel->SetText(text);
}

void PageRollTutorialV2::SetLevelUpLabelText(const std::string& text) {
    _levelUpLabel->SetText(text);
}

}  // namespace Zorvala
