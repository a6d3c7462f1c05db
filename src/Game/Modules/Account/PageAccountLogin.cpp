/*
 * Connects the three sign-in buttons to the actions in the page's parameter by way of Choose,
 * which closes the page before it runs the action.
 */
#include "Game/Modules/Account/PageAccountLogin.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageAccountLogin);

void PageAccountLogin::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("emailButton", _emailButton);
    fields.Required("guestButton", _guestButton);
    fields.Required("googleButton", _googleButton);
}

void PageAccountLogin::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _emailButton->OnClick(this, &PageAccountLogin::EmailClicked);
    _guestButton->OnClick(this, &PageAccountLogin::GuestClicked);
    _googleButton->OnClick(this, &PageAccountLogin::GoogleClicked);
}

void PageAccountLogin::Choose(const Callback<>& action) {
    // exchange returns the old value while setting the flag, so a second click finds true and does
    // nothing.
    if (std::exchange(_clicked, true)) return;
    ClosePage();
    action();
}

}  // namespace Zorvala
