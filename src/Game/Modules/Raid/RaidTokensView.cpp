/*
 * Shows how many standard and premium raid tokens the inventory holds.
 */
#include "Game/Modules/Raid/RaidTokensView.h"

#include "Engine/Layout/Fields.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/Manager/ItemInventory.h"

namespace Zorvala {

namespace {

void ShowHeld(ZorvalaResourceIconView& view, ItemType token, bool includeCap) {
    view.SetUi(ItemInventory::Instance().GetResourceByTypeId(token), includeCap);
}

}  // namespace

ZORVALA_COMPONENT(RaidTokensView);

void RaidTokensView::DeclareFields(Fields& fields) {
    fields.Required("standardHud", _standardHud);
    fields.Required("premiumHud", _premiumHud);
}

// Nothing here listens for inventory changes, so the owner has to call this again to update the
// counts. The cap is asked for on the standard token only.
void RaidTokensView::Refresh() {
    ShowHeld(*_standardHud, ItemType::RaidStandardToken, true);
    ShowHeld(*_premiumHud, ItemType::RaidPremiumToken, false);
}

}  // namespace Zorvala
