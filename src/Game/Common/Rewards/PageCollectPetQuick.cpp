/*
 * Collects itself once _claimDelay has passed after the entrance, and leaves without waiting for
 * the stars.
 */
#include "Game/Common/Rewards/PageCollectPetQuick.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageCollectPetQuick);

void PageCollectPetQuick::DeclareFields(Fields& fields) {
    ReceivedPetPage::DeclareFields(fields);
    fields.Required("claimDelay", _claimDelay);
    fields.Required("closeDelay", _closeDelay);
}

Task<> PageCollectPetQuick::TransitInAsync() {
    co_await ReceivedPetPage::TransitInAsync();
    co_await CollectAfterAsync(_claimDelay);
}

Task<> PageCollectPetQuick::TransitOutAsync() {
    // Not awaited: the page stays for _closeDelay, however long the stars take.
    FlyStarsAsync().Forget();
    co_await Delay(_closeDelay);
    co_await ResumeHudAndLeaveAsync();
}

}  // namespace Zorvala
