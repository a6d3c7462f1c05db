/*
 * Shows an amount of VIP points by wrapping it in a resource item for the icon view; when no view
 * is assigned, the call does nothing.
 */
#include "Game/Modules/IAP/VipBadgeView.h"

#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstanceItem.h"
#include "Game/Data/InstanceResourceFactory.h"

namespace Zorvala {

ZORVALA_COMPONENT(VipBadgeView);

void VipBadgeView::DeclareFields(Fields& fields) {
    fields.Optional("iconView", _iconView);
}

void VipBadgeView::SetVipPoints(int amount) {
    if (_iconView) _iconView->SetUi(InstanceResourceFactory::CreateItem(ItemType::VipPoint, amount));
}

}  // namespace Zorvala
