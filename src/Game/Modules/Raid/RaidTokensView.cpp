#include "Game/Modules/Raid/RaidTokensView.h"

#include "Engine/Layout/Fields.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/Manager/ItemInventory.h"

namespace Zorvala {

namespace {

void ShowHeld(ZorvalaResourceIconView& view, ItemType token, bool includeCap) {
    const Ref<InstanceResource> held = ItemInventory::Instance().GetResourceByTypeId(token);
    view.SetUi(held, includeCap);
    if (!includeCap) view.SetQuantity(std::to_string(held->Quantity()));
}

}  // namespace

ZORVALA_COMPONENT(RaidTokensView);

void RaidTokensView::DeclareFields(Fields& fields) {
    fields.Required("standardHud", _standardHud);
    fields.Required("premiumHud", _premiumHud);
}

void RaidTokensView::Refresh() {
    const bool isCapped = ItemInventory::Instance().GetResourceLimitCap(ItemType::RaidStandardToken) > 0;
    ShowHeld(*_standardHud, ItemType::RaidStandardToken, isCapped);
    ShowHeld(*_premiumHud, ItemType::RaidPremiumToken, false);
}

}  // namespace Zorvala
