#include "Game/Modules/Gachapon/PageAutoRollBlocker.h"

#include "Game/Modules/Gachapon/GachaponController.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageAutoRollBlocker);

void PageAutoRollBlocker::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("button", _button);
}

void PageAutoRollBlocker::BlockerClicked() {
    // During a roll the page must stay on the stack, or the reward pages above it would close with it.
    TransitOutAsync().Forget();
    if (const auto machine = GachaponController::Instance()) machine->SetAutoRoll(false, false);
}

}  // namespace Zorvala
