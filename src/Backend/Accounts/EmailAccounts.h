#pragma once

#include "Backend/Call.h"

namespace Zorvala::Backend {

/// A request of a signed-in device about its own account.
struct SignedInCall : Call {
    Account& Own;
    /// The session whose sign-in the device's carries.
    std::string SessionKey;
};

/// Sign-up, sign-in and binding by e-mail. Passwords arrive as digests, which are salted and hashed again.
namespace EmailAccounts {

EmailSignUpResponse StartSignUp(Call& call);
void ConfirmSignUp(Call& call);
UserLoginResponse Register(Call& call);
UserLoginResponse LogIn(Call& call);

/// Mails a new password, without telling whether the address is known.
void ResetPassword(Call& call);
void ChangePassword(SignedInCall& call);

std::string Address(SignedInCall& call);
EmailSignUpResponse StartChange(SignedInCall& call);
/// An e-mail account moves to the new address at once; any other has to `Bind` it.
void ConfirmChange(SignedInCall& call);
void Bind(SignedInCall& call);

}  // namespace EmailAccounts

}  // namespace Zorvala::Backend
