/*
 * Puts the address passed as the page's data into the message and lets the button close the page,
 * which ShowForgetEmailPasswordDialogue is waiting for.
 */
#include "Game/Modules/Account/PageForgetEmailPassword.h"

#include "Engine/Ui/Text.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageForgetEmailPassword);

void PageForgetEmailPassword::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("messageLabel", _messageLabel);
}

void PageForgetEmailPassword::TransitInStarted() {
    _messageLabel->SetText("We have sent a new password to " + Data().Data);
    _closeButton->OnClick(this, &PageForgetEmailPassword::ClosePage);
    ZorvalaPage::TransitInStarted();
}

}  // namespace Zorvala
