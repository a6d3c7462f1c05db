#pragma once

#include "Backend/Accounts/EmailAccounts.h"

/// The codes mailed to an address to prove it, for a sign-up or for an account's new address. Each letter says what
/// its code is for, and a code holds for that as long as it lasts, whatever letters came after it.
namespace Zorvala::Backend::EmailAccounts {

/// Mails a code for the sign-up to the request's address, which no account may have. Sign-up codes have a budget of
/// their own, per sign-up and per address, which never holds up the letters of an account.
void SendSignUpCode(Call& call, SignUp& signUp);
/// Mails a code for a new address of the device's account, or refuses it when the device has been sent too many.
MailedSecret SendChangeCode(SignedInCall& call);

/// The codes that the sign-up was sent.
std::vector<MailedSecret*> CodesOf(SignUp& signUp);
/// The codes that the device was sent for new addresses.
std::vector<MailedSecret*> CodesOf(SignedInCall& call);
/// Marks confirmed the one of `codes` that the request gives with its address; a wrong code counts against each.
void ConfirmCode(const Call& call, const std::vector<MailedSecret*>& codes);
/// Whether one of `codes` was sent to `address` and has been confirmed.
bool IsConfirmed(const std::vector<MailedSecret*>& codes, const std::string& address);
void ForgetCodes(SignedInCall& call);

}  // namespace Zorvala::Backend::EmailAccounts
