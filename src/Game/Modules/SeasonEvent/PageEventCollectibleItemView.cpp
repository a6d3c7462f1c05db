/*
 * Shows a milestone's icon as a picture and as an outline. SetIcon loads the same address into
 * both images, while SetIconActive switches the picture alone, so the outline stays as it is
 * whether or not the item is collected.
 */
#include "Game/Modules/SeasonEvent/PageEventCollectibleItemView.h"

#include "Game/Common/Ui/VantorImage.h"
#include "Schema/Tables/DEventMilestone.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageEventCollectibleItemView);

void PageEventCollectibleItemView::DeclareFields(Fields& fields) {
    fields.Required("activeItemIcon", _activeItemIcon);
    fields.Required("itemIconOutline", _itemIconOutline);
}

void PageEventCollectibleItemView::SetIcon(const DEventMilestone* milestone) {
    _activeItemIcon->SetAddressableImage(milestone->GetSIconAssetAddress()).Forget();
    _itemIconOutline->SetAddressableImage(milestone->GetSIconAssetAddress()).Forget();
}

void PageEventCollectibleItemView::SetIconActive(bool collected) {
    _activeItemIcon->SetActive(collected);
}

}  // namespace Zorvala
