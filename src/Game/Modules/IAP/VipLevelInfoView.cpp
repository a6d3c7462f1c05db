/*
 * Shows one VIP level's bonuses and rewards and runs the claim of its reward. SetUi remembers the
 * level, and both RefreshUi and the click handler work from that remembered row. A claim goes to
 * the server, then to the page that shows the collected resources, and only then are this view's
 * event and the VipManager event raised.
 */
#include "Game/Modules/IAP/VipLevelInfoView.h"

#include "Base/Format.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/IAP/VipBonusInfoView.h"
#include "Game/Modules/IAP/VipManager.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DVipBonus.h"
#include "Schema/Tables/DVipLevel.h"

namespace Zorvala {

ZORVALA_COMPONENT(VipLevelInfoView);

void VipLevelInfoView::DeclareFields(Fields& fields) {
    fields.Required("resourcePoolView", _resourcePoolView);
    fields.Required("claimButton", _claimButton);
    fields.Required("vipBonusInfoPoolView", _vipBonusInfoPoolView);
    fields.Required("claimAlert", _claimAlert);
    fields.Required("noBonusNote", _noBonusNote);
}

void VipLevelInfoView::OnCreate() {
    _claimButton->OnClickAsync(this, &VipLevelInfoView::ClaimClickedAsync);
}

void VipLevelInfoView::SetUi(const DVipLevel& vipLevel) {
    // Worked out on every call, ahead of the early return, because points and claimed levels can
    // change while the level shown stays the same.
    const bool canClaim = VipManager::Instance().CanClaim(vipLevel.ILevel());
    _claimButton->SetActive(canClaim);
    _claimAlert->SetActive(canClaim);
    // Stores the new level and compares the old one by address. RefreshUi passes the remembered
    // row itself, so it updates the button and alert but never rebuilds the lists.
    if (std::exchange(_currentLevel, &vipLevel) == &vipLevel) return;

    _vipBonusInfoPoolView->ClearAll();
    for (const int id : vipLevel.SVipBonuses()) {
        if (const auto* bonus = DVipBonus::GetEntityByKeyVipBonusId(id)) _vipBonusInfoPoolView->AddModel(bonus);
    }
    _noBonusNote->SetActive(_vipBonusInfoPoolView->Models().empty());
    _resourcePoolView->SetModels(InstanceResourceFactory::ParseResources(vipLevel.SRewards()));
}

void VipLevelInfoView::RefreshUi() {
    if (_currentLevel) SetUi(*_currentLevel);
}

Task<> VipLevelInfoView::ClaimClickedAsync() {
    if (!_currentLevel || _isClaiming || !VipManager::Instance().CanClaim(_currentLevel->ILevel())) co_return;
    // Copied before the first await, since SetUi may switch the view to another level while the
    // server call runs.
    const int level = _currentLevel->ILevel();
    MainAppLog::Log(Format("Level {0}", level));

    ScopeGuard claiming = RaiseFlag(_isClaiming);
    ScopeGuard blocker = BlockInput();
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [level](APIManager& api) { return api.ClaimVipRewardsAsync({level}); }, "ClaimClickedAsync");
    // Input is released before the collect page opens, as the player has to be able to use that
    // page.
    blocker.Release();
    claiming.Release();
    if (!answer.IsOk()) co_return;

    co_await PageManager::Instance().ShowCollectResourcesAsync(
        {.Resources = RewardDisplay::FromRecords(*answer.Value)});
    RewardsClaimedEvt();
    VipManager::Instance().DispatchClaimEvt();
}

}  // namespace Zorvala
