/*
 * Runs the parent's whole entrance, then collects by itself after _closeDelay; the exit is the
 * parent's, unchanged.
 */
#include "Game/Common/Rewards/PageCollectResourceQuick.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageCollectResourceQuick);

void PageCollectResourceQuick::DeclareFields(Fields& fields) {
    PageCollectResource::DeclareFields(fields);
    fields.Required("closeDelay", _closeDelay);
}

Task<> PageCollectResourceQuick::TransitInAsync() {
    co_await PageCollectResource::TransitInAsync();
    co_await CollectAfterAsync(_closeDelay);
}

}  // namespace Zorvala
