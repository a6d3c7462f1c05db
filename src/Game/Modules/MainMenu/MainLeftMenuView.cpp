/*
 * Keeps the lobby's left-hand buttons in step with several managers. OnCreate subscribes to their
 * events, and the update methods then read the current state from the managers instead of relying
 * on what an event carries. Retrieved player data refreshes all of it at once. The star panel is
 * lifted and returned in pairs of calls, and _unliftedStarPanel remembers the lifts that were not
 * carried out, so that their returns are not carried out either.
 */
#include "Game/Modules/MainMenu/MainLeftMenuView.h"

#include "Engine/Ui/CanvasGroup.h"
#include "Game/Common/Hud/SwitchParentHelper.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/PageManager.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainAppDialogues.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Adventure/PageBossMissionDetail.h"
#include "Game/Modules/FeatureUnlock/FeatureGate.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/Lottery/LotteryManager.h"
#include "Game/Modules/Lottery/PageLottery.h"
#include "Game/Modules/MainMenu/VerticalMenuItemView.h"
#include "Game/Modules/SeasonEvent/EventButtonView.h"
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"
#include "Game/Modules/StarMilestone/PageStarMilestoneV2.h"
#include "Game/Modules/Tutorial/Pages/PageRollTutorialV2.h"
#include "Game/UiAnimation/AnimationUiWobbleScale.h"

namespace Zorvala {

namespace {

// A null event puts the button in its ended state, so that it does not go on showing the event it
// had before.
void ShowEvent(EventButtonView& button, const Ref<InstanceEvent>& event) {
    if (event) {
        button.SetData(event);
    } else {
        button.SetEventEnded();
    }
}

}  // namespace

ZORVALA_COMPONENT(MainLeftMenuView);

void MainLeftMenuView::DeclareFields(Fields& fields) {
    fields.Required("bossButton", _bossButton);
    fields.Required("bossEmpty", _bossEmpty);
    fields.Required("bossWobble", _bossWobble);
    fields.Required("bossIcon", _bossIcon);
    fields.Required("bossIconHolder", BossIconHolder);
    fields.Required("bossButtonSwitcher", _bossButtonSwitcher);
    fields.Required("starButton", _starButton);
    fields.Required("starPanelButtonSwitcher", _starPanelButtonSwitcher);
    fields.Required("lotteryButtonHolder", _lotteryButtonHolder);
    fields.Required("lotteryButton", _lotteryButton);
    fields.Required("lotteryTimer", _lotteryTimer);
    fields.Required("eventLeaderBoardButtonHolder", _eventLeaderBoardButtonHolder);
    fields.Required("eventLeaderBoardButton", _eventLeaderBoardButton);
    fields.Required("eventCollectibleButtonHolder", _eventCollectibleButtonHolder);
    fields.Required("eventCollectibleButton", _eventCollectibleButton);
    fields.Required("stageFeatureUnlockButton", _stageFeatureUnlockButton);
    fields.Required("starFeatureUnlockButton", _starFeatureUnlockButton);
}

// Only subscribes and fills in nothing. The buttons take their state from the events that arrive
// later, above all from the retrieved player data.
void MainLeftMenuView::OnCreate() {
    _bossButton->OnClick(this, &MainLeftMenuView::BossClicked);
    _starButton->OnClick(this, &MainLeftMenuView::StarClicked);
    _lotteryButton->OnClick(this, &MainLeftMenuView::LotteryClicked);

    AccountManager::Instance().PlayerDataRetrievedEvt.Add(this, &MainLeftMenuView::OnPlayerDataRetrieved);
    GachaponInventory::Instance().GachaponUpgradedEvt.Add(this, &MainLeftMenuView::CheckBossButton);
    ZorvalaResourceManager::Instance().ResourceAddedEvt.Add(this, &MainLeftMenuView::OnResourceAdded);
    LotteryManager::Instance().CurrentLotteryUpdatedEvt.Add(this, &MainLeftMenuView::UpdateLotteryUi);
    ZorvalaEventManager::Instance().OnEventUpdated.Add(this, &MainLeftMenuView::UpdateEventUi);
}

void MainLeftMenuView::OnPlayerDataRetrieved() {
    UpdateLotteryUi();
    CheckBossButton();
    UpdateEventUi();
    UpdateUnlockState();
    UpdateButtonLocks();
    _starPanelButtonSwitcher->Reset();
    // Goes back to zero together with the switcher's reset. A count left over from before would
    // swallow a later SwitchStarPanelToOriginal and leave the panel lifted.
    _unliftedStarPanel = 0;
    _bossButtonSwitcher->Reset();
}

void MainLeftMenuView::OnResourceAdded(const Ref<InstanceResource>& resource, int64_t) {
    // A new machine may change the upcoming boss or whether it can be fought; other resources skip
    // the check.
    if (resource->ResourceType() == ResourceType::Gachapon) CheckBossButton();
}

// Compares with what the teasers stand for at this moment, so the answer for a feature changes as
// UpdateUnlockState moves them on. If both stand for the same feature, the stage teaser wins.
Ref<BaseFeatureUnlockButton> MainLeftMenuView::GetFeatureUnlockButton(FeatureUnlockType featureUnlockType) const {
    if (_stageFeatureUnlockButton->UnlockType() == featureUnlockType) return _stageFeatureUnlockButton;
    if (_starFeatureUnlockButton->UnlockType() == featureUnlockType) return _starFeatureUnlockButton;
    return nullptr;
}

void MainLeftMenuView::UpdateUnlockState() {
    MainAppLog::Log("UpdateUnlockState");
    _stageFeatureUnlockButton->SetUnlock();
    _starFeatureUnlockButton->SetUnlock();
}

void MainLeftMenuView::UpdateButtonLocks() {
    using enum FeatureUnlockType;
    // The leaderboard's button is there early, for its lock to break.
    const bool isLeaderboardNext = FeatureUnlockManager::Instance().GetStageUnlockFeatureToShow() == EventLeaderboard;
    _eventLeaderBoardButtonHolder->SetActive(IsFeatureOpen(EventLeaderboard) || isLeaderboardNext);
    _eventCollectibleButtonHolder->SetActive(IsFeatureOpen(FeatureUnlockType::Event));
    _lotteryButtonHolder->SetActive(IsFeatureOpen(Lottery));
    // Comes after the holders have been shown or hidden, so that the numbering finds them in their
    // final state.
    VerticalMenuItemView::NumberItems(*GetNode());
}

bool MainLeftMenuView::IsInSight() const {
    // The first run's own lobby covers this one, menus and all, and shows the stars in its own HUD.
    if (PageManager::Find<PageRollTutorialV2>()) return false;
    // A faded menu is still active in the hierarchy, so the alpha of each CanvasGroup from this
    // node up to the root is checked as well. One group at 0 anywhere on the way is enough to hide
    // the menu; at 0.1 it still counts as in sight.
    for (const Node* node = GetNode().Get(); node; node = node->Parent()) {
        if (const auto group = node->GetComponent<CanvasGroup>(); group && group->Alpha() <= 0) return false;
    }
    return GetNode()->IsActiveInHierarchy();
}

// Each call needs one SwitchStarPanelToOriginal after it. Whether the menu is in sight is settled
// here, at the time of the lift, and not asked again on the way back, since the menu may have
// appeared or gone in between.
void MainLeftMenuView::SwitchStarPanelToTop() {
    if (IsInSight()) {
        _starPanelButtonSwitcher->SwitchToTop();
    } else {
        ++_unliftedStarPanel;
    }
}

// Uses up the lifts that were only counted before it touches the switcher. Say one lift comes out
// of sight, making the count 1, and a second in sight, raising the panel: the first return brings
// the count to 0 and leaves the panel up, the second sends it home.
void MainLeftMenuView::SwitchStarPanelToOriginal() {
    // Requests end in any order; what counts is that the panel goes home when the last one has ended.
    if (_unliftedStarPanel > 0) {
        --_unliftedStarPanel;
    } else {
        _starPanelButtonSwitcher->SwitchToOriginal();
    }
}

void MainLeftMenuView::WobbleBossButton() {
    _bossWobble->WobbleAsync().Forget();
}

// Shows either the boss's button or the empty placeholder, never both. A boss that cannot be
// fought yet keeps its button, but with a desaturated icon and no alert. Player data, a machine
// upgrade and a newly gained machine all lead here.
void MainLeftMenuView::CheckBossButton() {
    const GachaponInventory& machines = GachaponInventory::Instance();
    const Ref<InstancePet> boss = machines.GetUpcomingBoss();
    _bossButton->SetActive(static_cast<bool>(boss));
    _bossEmpty->SetActive(!boss);
    if (!boss) return;

    const bool canFight = machines.CanFightBoss();
    _bossIcon->SetUi(boss, false);
    _bossIcon->SetDesaturated(!canFight);
    _bossButton->ShowAlert(canFight);
}

void MainLeftMenuView::UpdateLotteryUi() {
    const LotteryManager& lottery = LotteryManager::Instance();
    if (lottery.HasLottery()) {
        // The timer takes whole seconds, so the time left is rounded: 89.6 seconds start it at 90.
        _lotteryTimer->StartTimer(RoundToInt(static_cast<float>(lottery.CurrentLotteryTimeLeft().TotalSeconds())));
    } else {
        // Stopped before the label is set, as a timer still running could write over the dashes.
        _lotteryTimer->StopTimer();
        _lotteryTimer->SetLabel("--");
    }
}

void MainLeftMenuView::UpdateEventUi() {
    ShowEvent(*_eventCollectibleButton, ZorvalaEventManager::Instance().CollectibleEvent());
    ShowEvent(*_eventLeaderBoardButton, ZorvalaEventManager::Instance().LeaderBoardEvent());
}

void MainLeftMenuView::BossClicked() {
    PageOpening::OpenPage<PageBossMissionDetail>(PageLayer::Overlay);
}

void MainLeftMenuView::StarClicked() {
    PageOpening::OpenPage<PageStarMilestoneV2>(PageLayer::Overlay);
}

void MainLeftMenuView::LotteryClicked() {
    // Asked again at the click, because the button can be there without a lottery: its holder
    // follows the feature's lock, not HasLottery.
    if (!LotteryManager::Instance().HasLottery()) {
        MainAppDialogues::ShowGenericDialogue(
            "You Just Missed It!", "This lottery has ended. Don't worry — a new one is coming soon!", "Okay");
        return;
    }
    PageOpening::OpenPage<PageLottery>(PageLayer::Overlay);
}

}  // namespace Zorvala
