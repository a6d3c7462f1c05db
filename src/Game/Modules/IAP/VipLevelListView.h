#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"

namespace Zorvala {

class DVipLevel;
class VantorImage;

/// One level in the VIP page's list.
struct VipLevelListItemModel : Object {
    const DVipLevel* VipLevel = nullptr;
    bool IsSelected = false;
    bool IsActive = false;
    bool IsLocked = false;
    bool ShowAlert = false;
};

/// A VIP level's badge, marked as selected, current, locked or claimable.
class VipLevelListItemView : public VantorScrollListItemView<Ref<VipLevelListItemModel>> {
public:
    void UpdateViews(int index, const Ref<VipLevelListItemModel>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<VantorImage> _icon, _whiteIcon;
    Ref<Node> _activeObject, _lockObject, _alert;
};

/// The row of VIP levels.
class VipLevelListView : public VantorScrollListView<Ref<VipLevelListItemModel>, VipLevelListItemView> {};

}  // namespace Zorvala
