#pragma once

#include "Backend/Call.h"

namespace Zorvala::Backend {

/// A request of a signed-in device about its own account.
struct SignedInCall : Call {
    Account& Own;
    /// The session whose sign-in the device's carries.
    std::string SessionKey;
    /// The session of the access token shown: that one, or one made by showing an access token of it.
    std::string TokenSession;
    /// Whether the access token shown is the latest handed to its session: one that the device has refreshed away
    /// since may be a copy, which counts as one.
    bool IsLatestToken = false;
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
/// An account without a password to ask for moves to the new address at once; any other has to `Bind` it.
void ConfirmChange(SignedInCall& call);
/// Binds an address, a password and a user name to an account without an address, or moves an e-mail account to the
/// address with its password.
void Bind(SignedInCall& call);

}  // namespace EmailAccounts

}  // namespace Zorvala::Backend
