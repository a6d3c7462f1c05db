/*
 * Shows the VIP progress bar, the list of levels and the details of the selected one.
 * TransitInAsync fills all three; later events redraw what they affect: added VIP points the bar
 * and the list state, claimed rewards the details and the list state. The list draws from the
 * models in _vipLevelListItems, which SetListState and Select change in place before they ask for
 * a redraw.
 */
#include "Game/Modules/IAP/PageVipLevel.h"

#include <algorithm>
#include "Base/Format.h"
#include "Engine/Core/Wait.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/InstanceItem.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/IAP/VipLevelInfoView.h"
#include "Game/Modules/IAP/VipManager.h"
#include "Schema/Tables/DVipLevel.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageVipLevel);

void PageVipLevel::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("vipLevelListView", _vipLevelListView);
    fields.Required("vipLevelIcon", _vipLevelIcon);
    fields.Required("vipLevelProgress", _vipLevelProgress);
    fields.Required("vipPointsLabel", _vipPointsLabel);
    fields.Required("vipLevelInfoView", _vipLevelInfoView);
}

void PageVipLevel::OnCreate() {
    _closeButton->OnClick(this, &PageVipLevel::ClosePage);
    _vipLevelListView->IconClickedEvt.Add(this, &PageVipLevel::OnItemClicked);
    _vipLevelInfoView->RewardsClaimedEvt.Add(this, &PageVipLevel::OnRewardsClaimed);
    ZorvalaResourceManager::Instance().ResourceAddedEvt.Add(this, &PageVipLevel::OnResourceAdded);
}

Task<> PageVipLevel::TransitInAsync() {
    // A list that has not started yet keeps its models and its scroll until it does.
    RefreshUi();
    SetList();
    co_await ZorvalaPage::TransitInAsync();
}

void PageVipLevel::RefreshUi() {
    const VipManager& vip = VipManager::Instance();
    if (const DVipLevel* current = vip.GetCurrentVipLevel())
        _vipLevelIcon->SetAddressableImage(current->GetSIconAssetAddress()).Forget();

    const DVipLevel* next = vip.GetNextVipLevel();
    const int64_t points = vip.CurrentVipPoints();
    // With no next level the points are their own goal: 500 points read 500/500 and the bar is
    // full.
    const int64_t goal = next ? next->IVipPointCount() : points;
    // 150 of 600 points give 0.25; the comparison also keeps a goal of 0 out of the division.
    _vipLevelProgress->SetValue(points >= goal ? 1 : static_cast<float>(points) / static_cast<float>(goal));
    _vipPointsLabel->SetText(Format("{0}/{1}", points, goal));
}

void PageVipLevel::SetList() {
    std::vector<const DVipLevel*> levels = DVipLevel::All();
    // The code below needs at least one model, as it falls back to selecting index 0.
    if (levels.empty()) return;
    std::ranges::stable_sort(levels, {}, &DVipLevel::ILevel);

    _vipLevelListItems.clear();
    for (const DVipLevel* level : levels)
        _vipLevelListItems.emplace_back(MakeRef<VipLevelListItemModel>())->VipLevel = level;
    _vipLevelListView->SetData(_vipLevelListItems);
    SetListState();

    // Matched by pointer; a player without a current level is not found and starts at the first
    // entry.
    const auto current = std::ranges::find(levels, VipManager::Instance().GetCurrentVipLevel());
    const int index = current == levels.end() ? 0 : static_cast<int>(current - levels.begin());
    Select(_vipLevelListItems[index]);
    _vipLevelListView->ScrollTo(index, 0.5f, 0.5f);
}

void PageVipLevel::SetListState() {
    const VipManager& vip = VipManager::Instance();
    const DVipLevel* current = vip.GetCurrentVipLevel();
    for (const auto& model : _vipLevelListItems) {
        const int level = model->VipLevel->ILevel();
        model->IsActive = model->VipLevel == current;
        // At level 3, levels 1 to 3 are open and 4 is locked; without a current level all are
        // locked.
        model->IsLocked = !current || current->ILevel() < level;
        model->ShowAlert = vip.CanClaim(level);
    }
    _vipLevelListView->ForceUpdateVisibleItems();
}

void PageVipLevel::Select(const Ref<VipLevelListItemModel>& selected) {
    for (const auto& model : _vipLevelListItems) model->IsSelected = model == selected;
    _vipLevelInfoView->SetUi(*selected->VipLevel);
    _vipLevelListView->ForceUpdateVisibleItems();
}

void PageVipLevel::OnResourceAdded(const Ref<InstanceResource>& resource, int64_t) {
    const auto item = resource.As<InstanceItem>();
    // Only an item of type VipPoint changes what is shown here; anything else fails the cast or
    // the type test.
    if (!item || item->ItemType() != ItemType::VipPoint) return;
    RefreshUi();
    SetListState();
}

void PageVipLevel::OnRewardsClaimed() {
    _vipLevelInfoView->RefreshUi();
    SetListState();
}

}  // namespace Zorvala
