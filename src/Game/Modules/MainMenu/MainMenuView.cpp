/*
 * Runs the lobby's roll button, menus, badges and tooltips. Rolling and the multiplier are handed
 * straight to MainApp, while the other buttons open their pages from here, most of them after
 * PassGate has checked the feature. The view remembers the machine, the multiplier and the two
 * roll modes, and redraws what depends on them when they are set. Badges are not tracked one by
 * one: the events of several managers lead to CheckNotification, which works them out afresh.
 */
#include "Game/Modules/MainMenu/MainMenuView.h"

#include "Base/Format.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/SimpleTooltip.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/InstanceItemView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Achievement/AutoClaimManager.h"
#include "Game/Modules/Achievement/PageTasks.h"
#include "Game/Modules/Collection/PagePetCodex.h"
#include "Game/Modules/Community/PageCommunity.h"
#include "Game/Modules/Community/SocialManager.h"
#include "Game/Modules/Dungeon/DungeonManager.h"
#include "Game/Modules/Dungeon/PageDungeonSelection.h"
#include "Game/Modules/FeatureUnlock/FeatureGate.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/Mailbox/MailboxManager.h"
#include "Game/Modules/MainMenu/PageMenu.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Game/Util/ScreenTapDetector.h"

namespace Zorvala {

namespace {

/// The machine list opens with this machine.
constexpr int kSecondGachaponId = 2;

// Badges ask the unlock manager directly, whereas clicks and the multiplier button go by
// IsFeatureOpen.
bool IsUnlocked(FeatureUnlockType feature) {
    return FeatureUnlockManager::Instance().IsUnlocked(feature);
}

}  // namespace

ZORVALA_COMPONENT(MainMenuView);

void MainMenuView::DeclareFields(Fields& fields) {
    fields.Required("topMenuView", TopMenuView);
    fields.Required("topMenuTransition", _topMenuTransition);
    fields.Required("bottomMenuTransition", _bottomMenuTransition);
    fields.Required("leftMenuTransition", _leftMenuTransition);
    fields.Required("rightMenuTransition", _rightMenuTransition);

    fields.Required("taskButton", _taskButton);
    fields.Required("socialButton", _socialButton);
    fields.Required("collectionButton", _collectionButton);
    fields.Required("trialsButton", _trialsButton);
    fields.Required("settingButton", _settingButton);
    fields.Required("profileNotification", _profileNotification);
    fields.Required("redeemTooltip", RedeemTooltip);
    fields.Required("stageTooltip", StageTooltip);
    fields.Required("comingSoonTooltip", ComingSoonTooltip);

    fields.Required("rollButton", _rollButton);
    fields.Required("rollButtonPress", _rollButtonPress);
    fields.Required("rollCost", _rollCost);
    fields.Required("rollButtonChargeVfx", _rollButtonChargeVfx);
    fields.Required("multiplierButton", _multiplierButton);
    fields.Required("multiplierLabel", _multiplierLabel);
    fields.Required("gachaponTokenView", _gachaponTokenView);
    fields.Required("normalRollView", _normalRollView);
    fields.Required("normalRollVisual", _normalRollVisual);
    fields.Required("autoRollVisual", _autoRollVisual);
    fields.Required("freeRollView", _freeRollView);
    fields.Required("freeRollLabel", _freeRollLabel);
    fields.Required("freeRollVisual", _freeRollVisual);
    fields.Required("freeRollButton", _freeRollButton);
    fields.Required("freeRollAutoButton", _freeRollAutoButton);
}

void MainMenuView::OnCreate() {
    // The buttons' nodes are handed out under names of their own. They are set only here, so they
    // cannot be used before OnCreate has run.
    TaskButtonRect = _taskButton->GetNode();
    SocialButtonRect = _socialButton->GetNode();
    CollectionButtonRect = _collectionButton->GetNode();
    TrialsButtonRect = _trialsButton->GetNode();
    RollButtonRect = _rollButton->GetNode();
    MultiplierButtonRect = _multiplierButton->GetNode();
}

void MainMenuView::Start() {
    WireButtons();
    FollowBadgeEvents();
    AccountManager::Instance().PlayerDataRetrievedEvt.Add(this, &MainMenuView::OnPlayerDataRetrieved);
    FeatureUnlockManager::Instance().FeatureUnlockedEvt.Add(this, &MainMenuView::UpdateUnlockState);
    HookTapDetector();
    // Catches up with whatever changed before the listeners were added. Without a player it
    // returns at once, and OnPlayerDataRetrieved makes the check later.
    CheckNotification();
}

void MainMenuView::WireButtons() {
    _taskButton->OnClick(this, &MainMenuView::TaskClicked);
    _socialButton->OnClick(this, &MainMenuView::SocialClicked);
    _collectionButton->OnClick(this, &MainMenuView::CollectionClicked);
    _trialsButton->OnClick(this, &MainMenuView::TrialsClicked);
    _settingButton->OnClick(this, &MainMenuView::SettingClicked);

    // The app itself is registered as the listener, not this view. The roll button reports its
    // press and its release as two events rather than one click.
    MainApp* app = &MainApp::Instance();
    _rollButton->OnPress(app, &MainApp::RollPressed);
    _rollButton->OnRelease(app, &MainApp::RollReleased);
    _multiplierButton->OnClick(app, &MainApp::MultiplierClicked);
}

// CheckNotification recomputes the badges as a whole, so these events can share it whatever they
// are about. Only the dungeon event takes the narrower check, which touches the trials button
// alone.
void MainMenuView::FollowBadgeEvents() {
    AchievementManager::Instance().AchievementsUpdatedEvt.Add(this, &MainMenuView::CheckNotification);
    AchievementManager::Instance().AchievementClaimedEvt.Add(this, &MainMenuView::CheckNotification);
    AutoClaimManager::Instance().HasPetAlbumCompletionEvt.Add(this, &MainMenuView::CheckNotification);
    AutoClaimManager::Instance().HasStarQuestCompletionEvt.Add(this, &MainMenuView::CheckNotification);
    AutoClaimManager::Instance().PetAlbumCompletionClaimEvt.Add(this, &MainMenuView::CheckNotification);
    MailboxManager::Instance().MailboxUpdatedEvt.Add(this, &MainMenuView::CheckNotification);
    SocialManager::Instance().NewActivityUpdatedEvt.Add(this, &MainMenuView::CheckNotification);
    DungeonManager::Instance().DungeonUpdatedEvt.Add(this, &MainMenuView::CheckDungeonNotification);
}

// Without a canvas, the method adds itself to MainUiCanvasSetEvt and so runs again once there is
// one. AddUnique keeps a repeated run from adding the same handler twice.
void MainMenuView::HookTapDetector() {
    if (MainCanvas()) {
        MainCanvas()->ScreenTapDetector->OnAllTap.AddUnique(this, &MainMenuView::HideTooltips);
    } else {
        MainApp::Instance().MainUiCanvasSetEvt.AddUnique(this, &MainMenuView::HookTapDetector);
    }
}

void MainMenuView::OnPlayerDataRetrieved() {
    _gachaponTokenView->Init(&ZorvalaResourceManager::Instance());
    // Needed again here, because the check made in Start does nothing as long as there is no
    // player.
    CheckNotification();
}

void MainMenuView::SetGachapon(Ref<InstanceGachapon> gachapon) {
    // Stored first, because CanRoll and UpdateCost below work on the member.
    _gachapon = std::move(gachapon);
    const bool isFreeRoll = GachaponInventory::IsFreeRoll();
    // The button is marked as unavailable only when a roll is not free and CanRoll fails for 1.
    // The multiplier plays no part: at x5 the button looks available as long as CanRoll holds for
    // 1.
    SetRollButtonVisual(!isFreeRoll && !GachaponInventory::CanRoll(_gachapon, 1));
    UpdateCost();
    // Only the free-roll mode is worked out anew; the auto mode is passed back in unchanged.
    SetModes(isFreeRoll, _isAutoMode);
    if (isFreeRoll) SetFreeRollLabel(Format("{0} FREE", GachaponInventory::CurrentFreeRoll()));
}

void MainMenuView::SetMultiplier(int multiplier) {
    _rollMultiplier = multiplier;
    _multiplierLabel->SetText(Format("x{0}", multiplier));
    UpdateCost();
}

void MainMenuView::UpdateCost() {
    // The multiplier may be set before there is a machine. The label changes at once, and the cost
    // follows when SetGachapon calls this again.
    if (!_gachapon) return;
    const Ref<InstanceResource> cost = _gachapon->PullCost();
    _rollCost->SetUi(cost, false);
    // Must come after SetUi, which is given the cost of a single pull. A cost of 20 at x3 shows
    // 60.
    _rollCost->SetQuantity(_rollMultiplier * cost->Quantity());
}

// The two flags give four combinations, and exactly one of the normal visual, the auto visual, the
// free-roll button and the free-roll auto button is active for each. Free and auto together, for
// example, show _freeRollView, the nodes of _freeRollVisual and _freeRollAutoButton. The free-roll
// label is left alone and has to be set separately, as SetGachapon does.
void MainMenuView::SetModes(bool isFreeRollMode, bool isAutoMode) {
    _isFreeRollMode = isFreeRollMode;
    _isAutoMode = isAutoMode;

    _normalRollView->SetActive(!isFreeRollMode);
    _normalRollVisual->SetActive(!isFreeRollMode && !isAutoMode);
    _autoRollVisual->SetActive(!isFreeRollMode && isAutoMode);
    _freeRollView->SetActive(isFreeRollMode);
    for (const Ref<Node>& visual : _freeRollVisual) visual->SetActive(isFreeRollMode);
    _freeRollButton->SetActive(isFreeRollMode && !isAutoMode);
    _freeRollAutoButton->SetActive(isFreeRollMode && isAutoMode);
}

void MainMenuView::SetFreeRollLabel(const std::string& text) {
    _freeRollLabel->SetText(text);
}

// Changes only the look, by way of the button's selected state. Whether the button takes input is
// set apart from this by SetRollButtonInteractable, so callers that want both must call both.
void MainMenuView::SetRollButtonVisual(bool disable) {
    _rollButton->SetSelected(disable);
}

void MainMenuView::SetRollButtonInteractable(bool interactable) {
    _rollButton->Button()->SetInteractable(interactable);
}

void MainMenuView::RollButtonInAnimation() {
    _rollButtonPress->TransitInAsync().Forget();
}

void MainMenuView::RollButtonOutAnimation() {
    _rollButtonPress->TransitOutAsync().Forget();
}

void MainMenuView::PlayRollChargeVfx() {
    _rollButtonChargeVfx->Play();
}

void MainMenuView::StopRollChargeVfx() {
    _rollButtonChargeVfx->Stop();
}

void MainMenuView::ShowTopMenu() {
    _topMenuTransition->TransitInAsync().Forget();
}

void MainMenuView::HideTopMenu() {
    _topMenuTransition->TransitOutAsync().Forget();
}

// Unlike HideTopMenu, this sends the side menus away too. The task returned covers the top menu
// alone; the side menus run their transitions unawaited and may still be moving when it ends.
Task<> MainMenuView::HideTopMenuAsync() {
    HideSideMenu();
    return _topMenuTransition->TransitOutAsync();
}

void MainMenuView::ShowSideMenu() {
    _leftMenuTransition->TransitInAsync().Forget();
    _rightMenuTransition->TransitInAsync().Forget();
}

void MainMenuView::HideSideMenu() {
    _leftMenuTransition->TransitOutAsync().Forget();
    _rightMenuTransition->TransitOutAsync().Forget();
}

void MainMenuView::ShowBottomMenu() {
    // Done before the transition starts, so that the menu does not slide in with an outdated
    // multiplier button.
    UpdateUnlockState();
    _bottomMenuTransition->TransitInAsync().Forget();
}

Task<> MainMenuView::HideBottomMenuAsync() {
    return _bottomMenuTransition->TransitOutAsync();
}

// Only the multiplier button is hidden while its feature is locked. The task, social, collection
// and trials buttons are not hidden here; PassGate explains their locks when they are clicked.
void MainMenuView::UpdateUnlockState() {
    _multiplierButton->SetActive(IsFeatureOpen(FeatureUnlockType::RollMultiplier));
}

void MainMenuView::CheckNotification() {
    // The menu exists before the tables and the player do.
    if (!InstancePlayer::Current()) return;

    const AchievementManager& achievements = AchievementManager::Instance();
    const bool hasMail = MailboxManager::Instance().HasUnclaimedMails();
    const bool hasAchievement = achievements.HasUnClaimedAllTime();
    // The social badge gathers three sources. One unclaimed mail therefore lights both the social
    // button, if that feature is unlocked, and the settings button, which has no such condition.
    // An unclaimed all-time achievement likewise lights the social button and the profile's mark.
    const bool hasNews = hasMail || hasAchievement || SocialManager::Instance().HasNewActivity();

    _taskButton->ShowAlert(IsUnlocked(FeatureUnlockType::Task) && achievements.HasUnClaimedDailyTasks());
    _socialButton->ShowAlert(IsUnlocked(FeatureUnlockType::Social) && hasNews);
    _collectionButton->ShowAlert(IsUnlocked(FeatureUnlockType::Collection) &&
                                 achievements.HasUnclaimedPetAlbumCompletion(PetAlbumType::None));
    _settingButton->ShowAlert(hasMail);
    _profileNotification->SetActive(hasAchievement);
    // Included so that a full check leaves no badge out; DungeonUpdatedEvt reaches the same method
    // without the rest.
    CheckDungeonNotification();
}

void MainMenuView::CheckDungeonNotification() {
    _trialsButton->ShowAlert(IsUnlocked(FeatureUnlockType::DailyDungeonGold) &&
                             DungeonManager::Instance().HasDungeonAvailable());
}

void MainMenuView::ShowRedeemTooltip() {
    RedeemTooltip->ShowToolTip(FeatureUnlockManager::Instance().GetToolTipMessage(FeatureUnlockType::ExchangeShop));
}

void MainMenuView::ShowStageToolTip() {
    // The arguments are a machine's id and its level, as in ShowLockedNotification: here machine 2
    // at level 1.
    StageTooltip->ShowToolTip(FeatureUnlockManager::Instance().GetGachaponUnlockToolTipMessage(kSecondGachaponId, 1));
}

void MainMenuView::ShowComingSoonTooltip() {
    ComingSoonTooltip->ShowToolTip("Coming Soon");
}

// Called on a screen tap, so it hides all seven tooltips without asking which of them is open.
void MainMenuView::HideTooltips() {
    for (const auto& button : {_taskButton, _collectionButton, _socialButton, _trialsButton})
        button->Tooltip->HideTooltip();
    for (const auto& tooltip : {RedeemTooltip, StageTooltip, ComingSoonTooltip}) tooltip->HideTooltip();
}

// A false result means that the player has already been shown the reason, so the click handlers
// simply return.
bool MainMenuView::PassGate(FeatureUnlockType feature, const Ref<ZorvalaButton>& button) {
    if (IsFeatureOpen(feature)) return true;
    ShowLockedNotification(feature, button);
    return false;
}

void MainMenuView::ShowLockedNotification(FeatureUnlockType feature, const Ref<ZorvalaButton>& button) {
    const FeatureUnlockManager& unlocks = FeatureUnlockManager::Instance();
    // As the last sibling the tooltip is drawn over the other children of its parent, which could
    // otherwise cover it.
    button->Tooltip->GetNode()->SetAsLastSibling();
    // A star requirement takes precedence over a machine: a feature that needs 30 stars names the
    // 30 even if it has a machine requirement too. An id of 0 stands for no machine, and when
    // neither requirement exists no tooltip is shown.
    if (const int stars = unlocks.GetFeatureUnlockMilestoneStarCountRequirement(feature); stars > 0) {
        button->Tooltip->ShowToolTip(Format("Reach <sprite name=star_blue_backing>{0} to unlock!", stars));
    } else if (const auto machine = unlocks.GetGachaponRequirementForUnlock(feature); machine.GachaponId != 0) {
        button->Tooltip->ShowToolTip(unlocks.GetGachaponUnlockToolTipMessage(machine.GachaponId, machine.Level));
    }
}

void MainMenuView::TaskClicked() {
    if (!PassGate(FeatureUnlockType::Task, _taskButton)) return;
    PageOpening::OpenPage<PageTasks>(PageLayer::Dialogue);
}

void MainMenuView::SocialClicked() {
    if (!PassGate(FeatureUnlockType::Social, _socialButton)) return;
    PageOpening::OpenPage<PageCommunity>(PageLayer::Overlay);
}

void MainMenuView::CollectionClicked() {
    if (!PassGate(FeatureUnlockType::Collection, _collectionButton)) return;
    PageOpening::OpenPage<PagePetCodex>(PageLayer::Dialogue);
}

void MainMenuView::TrialsClicked() {
    // The same feature decides the trials button's badge in CheckDungeonNotification; the two must
    // stay in step, or the button would call for attention while its page is still locked.
    if (!PassGate(FeatureUnlockType::DailyDungeonGold, _trialsButton)) return;
    PageOpening::OpenPage<PageDungeonSelection>(PageLayer::Overlay);
}

void MainMenuView::SettingClicked() {
    // The only page opened here without a gate, so the settings can be reached whatever has been
    // unlocked.
    PageOpening::OpenPage<PageMenu>({.CloseOnBaseClicked = true}, PageLayer::Overlay);
}

}  // namespace Zorvala
