#pragma once

#include "Backend/Accounts/EmailAccounts.h"

/// Which devices may take an account back from a move of its address, to which addresses their codes take it back, and
/// what a take-back undoes.
namespace Zorvala::Backend::EmailAccounts {

/// Whether the session was signed in before the address last moved.
bool SignedInBeforeMove(const Call& call, const Account& account, const std::string& sessionKey);
/// Whether the device may take the account back: it was signed in before the address last moved, and where it knew no
/// password (a guest's device), someone has signed in with the address since, or the account has no password. A
/// guest's device that bound its own address does not end the password that it bound, nor does a copy of its token.
bool MayTakeBack(const SignedInCall& call);
/// Whether a code for `address` is one to take the account back there: the device may take it back, and the account
/// moved away from that address since the devices signed in before the move were signed in, or has a way back there.
/// A record stored before those addresses were noted knows none of them, and its codes take it back to any address,
/// as they did then, until those devices lose their standing (a way back, a guest's binding, or a move that none of
/// them is left signed in for begins the addresses anew). A code for any other address is one for a new address, which
/// anyone may ask for, though a device that may take the account back still does so when it moves there.
bool TakesBackTo(const SignedInCall& call, const std::string& address);
/// A device that may take the account back and moves the address again does so: the devices signed in since the move
/// are signed out, a password set since gives way to the one that the device knew, and what was handed out to the
/// device before ends but its refresh token, which no copy of an access token carries.
void TakeBack(SignedInCall& call);
/// The password that a move of the address asks for: the account's, or for a device that may take the account back,
/// the one that it knew. Empty when there was none (a guest's), or when the account has none.
const std::string& PasswordToMove(const SignedInCall& call);

}  // namespace Zorvala::Backend::EmailAccounts
