/*
 * Declares a page that pairs a list of VIP levels with a detail view, tied together by the
 * selected list model.
 */
#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/IAP/VipLevelListView.h"

namespace Zorvala {

class InstanceResource;
class ProgressBar;
class VipLevelInfoView;

/// The player's VIP level and points, and what each level brings.
class PageVipLevel : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    Task<> TransitInAsync() override;

private:
    void OnCreate() override;
    void RefreshUi();
    void SetList();
    void SetListState();
    // The model must be one of _vipLevelListItems, or nothing ends up marked in the list.
    void Select(const Ref<VipLevelListItemModel>& selected);
    void OnItemClicked(const Ref<VipLevelListItemView>& view) { Select(view->Model); }
    void OnResourceAdded(const Ref<InstanceResource>& resource, int64_t quantity);
    void OnRewardsClaimed();

    Ref<ZorvalaButton> _closeButton;
    Ref<VipLevelListView> _vipLevelListView;
    Ref<VantorImage> _vipLevelIcon;
    Ref<ProgressBar> _vipLevelProgress;
    Ref<Text> _vipPointsLabel;
    Ref<VipLevelInfoView> _vipLevelInfoView;
    // In ascending level order, so an index here is also the list's scroll index.
    std::vector<Ref<VipLevelListItemModel>> _vipLevelListItems;
};

}  // namespace Zorvala
