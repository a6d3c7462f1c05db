/*
 * Draws a VIP level's badge from its list model. The base class handles the index and model first,
 * then the flags decide which icon and markers show.
 */
#include "Game/Modules/IAP/VipLevelListView.h"

#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Schema/Tables/DVipLevel.h"

namespace Zorvala {

ZORVALA_COMPONENT(VipLevelListItemView);
ZORVALA_COMPONENT(VipLevelListView);

void VipLevelListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("icon", _icon);
    fields.Required("whiteIcon", _whiteIcon);
    fields.Required("activeObject", _activeObject);
    fields.Required("lockObject", _lockObject);
    fields.Required("alert", _alert);
}

void VipLevelListItemView::UpdateViews(int index, const Ref<VipLevelListItemModel>& model) {
    VantorScrollListItemView::UpdateViews(index, model);
    // A row without a model gets the base update only and keeps its earlier icons and markers.
    if (!model) return;

    _icon->SetAddressableImage(model->VipLevel->GetSIconAssetAddress()).Forget();
    _whiteIcon->SetAddressableImage(model->VipLevel->GetSIconWhiteAssetAddress()).Forget();
    Button.As<ZorvalaButton>()->SetSelected(model->IsSelected);
    // The coloured icon is hidden only for a level that is locked and not selected; selecting a
    // locked level shows it together with the lock.
    _icon->SetActive(!model->IsLocked || model->IsSelected);
    _activeObject->SetActive(model->IsActive);
    _lockObject->SetActive(model->IsLocked);
    _alert->SetActive(model->ShowAlert);
}

}  // namespace Zorvala
