/*
 * Shows the page's rewards in a resource animation and lets their burst finish before the page
 * leaves.
 */
#include "Game/Common/Rewards/PageCollectMultiplePet.h"

#include "Game/Common/Rewards/CollectResourceAnimation.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageCollectMultiplePet);

void PageCollectMultiplePet::DeclareFields(Fields& fields) {
    CollectPage::DeclareFields(fields);
    fields.Required("resourceAnimation", _resourceAnimation);
}

void PageCollectMultiplePet::TransitInStarted() {
    _resourceAnimation->SetResources(Data().Resources, TopMenuPause::kNone);
    ArmCollectButton();
    CollectPage::TransitInStarted();
}

Task<> PageCollectMultiplePet::TransitOutAsync() {
    // Awaited first, so the base page's exit cannot begin while the burst is still running.
    co_await _resourceAnimation->BurstAsync();
    co_await CollectPage::TransitOutAsync();
}

}  // namespace Zorvala
