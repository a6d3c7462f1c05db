#pragma once

#include "Backend/Accounts/EmailAccounts.h"

/// The way back that a move leaves the address it moves the account from: a letter with a password that brings the
/// account back there for a week.
namespace Zorvala::Backend::EmailAccounts {

/// Whether an account moved from `address` in the last week.
bool IsMovedFrom(const Call& call, const std::string& address);
/// Tells the old address of a move and leaves it a way back for a week, since whoever moved the address may know the
/// password and hold a device of their own. A take-back leaves none to the address that it takes the account from,
/// and forgets the ways back of the moves that it undoes.
void TellOldAddress(SignedInCall& call, const std::string& oldAddress, const std::optional<DateTime>& takesBackFrom);
/// The password of a letter sent to an address that an account moved from brings that account back there, as its
/// only password, whichever letter it was and however many accounts moved from the address: every device is signed
/// out, and the moves made since that letter's are forgotten, while those before can still bring it back to where it
/// was before them.
UserLoginResponse ComeBack(Call& call, const std::string& address, const std::string& digest);

}  // namespace Zorvala::Backend::EmailAccounts
