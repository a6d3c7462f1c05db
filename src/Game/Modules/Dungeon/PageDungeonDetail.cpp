/*
 * Lets the player pick a level of one dungeon and enter it by battle or by sweep. The level
 * selector holds the chosen level; a change of it refreshes the opponent, the rewards and the
 * buttons, while a change of the dungeon refreshes the card and the buttons. Both ways in check
 * the entry again, play an ad when there is no key, and record the attempted level with the
 * server. New dungeon data returns through DungeonUpdatedEvt, not through the click handlers.
 */
#include "Game/Modules/Dungeon/PageDungeonDetail.h"

#include "Engine/Ui/Clickable.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/Pages/PageBattleSuccess.h"
#include "Game/Modules/Dungeon/DailyDungeonInfoView.h"
#include "Game/Modules/Dungeon/DungeonManager.h"
#include "Game/Modules/IAP/ZorvalaAdsManager.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DDailyDungeon.h"

namespace Zorvala {

namespace {

void SetUsable(ZorvalaButton& button, bool usable) {
    button.SetDisabled(!usable);
    button.Button()->SetInteractable(usable);
}

void ShowSweepRewards(const DailyDungeonResult& result) {
    PageBattleSuccessParam success;
    for (const SRewardDisplay& entry : result.Rewards) {
        // A reward that cannot be parsed into a resource is left out, and the others are still
        // shown.
        if (const auto reward = InstanceResourceFactory::ParseResource(entry.Reward))
            success.Resources.push_back(reward);
    }
    success.Callback = [] { PageManager::Instance().ClosePage<PageBattleSuccess>(); };
    PageManager::Instance().OpenSimpleZorvalaPage<PageBattleSuccess>(success, PageLayer::Overlay);
}

}  // namespace

ZORVALA_COMPONENT(PageDungeonDetail);

void PageDungeonDetail::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("petInfoView", _petInfoView);
    fields.Required("manualButton", _manualButton);
    fields.Required("sweepButton", _sweepButton);
    fields.Required("rewardPoolView", _rewardPoolView);
    fields.Required("levelNextButton", _levelNextButton);
    fields.Required("levelPrevButton", _levelPrevButton);
    fields.Required("levelLabel", _levelLabel);
    fields.Required("dailyDungeonInfoView", _dailyDungeonInfoView);
}

void PageDungeonDetail::OnCreate() {
    _closeButton->OnClick(this, &PageDungeonDetail::ClosePage);
    _levelNextButton->OnClick(this, [this] { _levelSelector.Next(); });
    _levelPrevButton->OnClick(this, [this] { _levelSelector.Prev(); });
    _manualButton->OnClickAsync(this, &PageDungeonDetail::OnManualPlayClicked);
    _sweepButton->OnClickAsync(this, &PageDungeonDetail::OnSweepClicked);
    // Subscribed before TransitInStarted offers the levels, so a selection made by that offer also
    // reaches the labels and rewards.
    _levelSelector.ItemSelectedEvt.Add(this, &PageDungeonDetail::LevelSelected);
}

void PageDungeonDetail::TransitInStarted() {
    DungeonManager::Instance().DungeonUpdatedEvt.Add(this, &PageDungeonDetail::DungeonUpdated);
    // The selector needs its levels before DungeonUpdated runs, because the button state depends
    // on the current level. The direct call below fills the page at once, without waiting for an
    // event from the server.
    _levelSelector.Offer(Dungeon()->UnlockedLevel(), Dungeon()->LastAttemptedLevel());
    DungeonUpdated(Dungeon());
    ZorvalaPage::TransitInStarted();
}

void PageDungeonDetail::LevelSelected(int, int level) {
    _levelLabel->SetText(std::to_string(level));
    _petInfoView->SetPet(Ref<InstancePet>(Dungeon()->GetMonsterForLevel(level)));
    _rewardPoolView->SetModels(Dungeon()->GetRewardsForLevel(level));
    // Whether a sweep is possible depends on the level, so the buttons are checked again on each
    // selection.
    UpdateButtonState();
}

void PageDungeonDetail::DungeonUpdated(const Ref<InstanceDungeon>& dungeon) {
    // The event fires for whichever dungeon changed, so the others are ignored. The comparison is
    // by id, not by reference.
    if (dungeon->DungeonId() != Dungeon()->DungeonId()) return;
    UpdateButtonState();
    _dailyDungeonInfoView->SetUi(dungeon);
}

bool PageDungeonDetail::CanEnter() {
    // A level above 0 must be chosen, and there must be a key or an ad entry. With level 3, no key
    // and an ad left this is true; with level 0 it is false even with a key.
    return _levelSelector.GetCurrent() > 0 && (Dungeon()->HasKey() || Dungeon()->CanWatchAds());
}

void PageDungeonDetail::UpdateButtonState() {
    SetUsable(*_manualButton, CanEnter());
    SetUsable(*_sweepButton, CanEnter() && Dungeon()->CanSweep(_levelSelector.GetCurrent()));
}

Task<> PageDungeonDetail::OnManualPlayClicked() {
    // The disabled button is not enough as a check, because this handler also runs as the retry
    // after a failed ad.
    if (!CanEnter()) co_return;
    const Ref<InstanceDungeon> dungeon = Dungeon();
    const int level = _levelSelector.GetCurrent();
    // Read once, before the awaits, so that the ad, the level and the reported usage type all
    // follow the same decision even if the dungeon is updated in between.
    const bool hasKey = dungeon->HasKey();
    if (!hasKey && !co_await WatchAds({this, &PageDungeonDetail::OnManualPlayClicked})) co_return;

    co_await DungeonManager::Instance().ApiSetLastAttempt(dungeon, level);
    // After an ad, the battle is at the level chosen by then.
    const int battleLevel = hasKey ? level : _levelSelector.GetCurrent();
    MainApp::Instance().GoToBattle(
        MakeRef<SBattle>(dungeon, battleLevel, hasKey ? DailyDungeonUsageType::Key : DailyDungeonUsageType::Ad));
}

Task<> PageDungeonDetail::OnSweepClicked() {
    const Ref<InstanceDungeon> dungeon = Dungeon();
    const int level = _levelSelector.GetCurrent();
    if (!CanEnter() || !dungeon->CanSweep(level)) co_return;
    if (!dungeon->HasKey() && !co_await WatchAds({this, &PageDungeonDetail::OnSweepClicked})) co_return;

    // Not awaited: the sweep does not depend on the recorded level, and its request goes out
    // without waiting for that answer.
    DungeonManager::Instance().ApiSetLastAttempt(dungeon, level).Forget();
    const auto usage = dungeon->HasKey() ? DailyDungeonUsageType::Key : DailyDungeonUsageType::Ad;
    const auto result = co_await DungeonManager::Instance().ApiSweepDungeon(dungeon, level, usage);
    // Without a result no reward page opens. With one, TakeResult has already stored any dungeon
    // sent along, and its event has refreshed the buttons and the card.
    if (result) ShowSweepRewards(*result);
}

Task<bool> PageDungeonDetail::WatchAds(Callback<> retry) {
    if (!co_await ZorvalaAdsManager::Instance().PlayAds(Dungeon()->DDailyDungeon()->SRewardedAdPlacement())) {
        MainApp::Instance().ShowAdsLoadError(retry);
        co_return false;
    }
    // The server is told of the ad before true is returned, so a caller's later requests for an ad
    // entry follow this report.
    co_await APIManager::Instance().DoServerCall([](APIManager& api) { return api.DoGenericAdWatched(); }, "WatchAds");
    co_return true;
}

}  // namespace Zorvala
