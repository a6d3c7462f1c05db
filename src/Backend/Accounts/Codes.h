#pragma once

#include "Backend/Accounts/EmailAccounts.h"

/// The codes mailed to an address to prove it, for a sign-up or for an account's new address.
namespace Zorvala::Backend::EmailAccounts {

/// Mails a code to the request's address, which no account may have.
MailedSecret SendCode(Call& call);
/// Marks `pending` confirmed when the request gives its address and code; a wrong code counts against it.
void ConfirmCode(const Call& call, MailedSecret* pending);

/// Books a code for a new address of the account, or refuses it when the device has been sent too many.
void CountCode(SignedInCall& call);
/// The code that the device was sent for a new address, if any.
MailedSecret* CodeOf(SignedInCall& call);
void ForgetCode(SignedInCall& call);

}  // namespace Zorvala::Backend::EmailAccounts
