#pragma once

#include "Backend/Accounts/EmailAccounts.h"

/// The checks of passwords, and how wrong ones slow down whoever sends them.
namespace Zorvala::Backend::EmailAccounts {

/// Wrong passwords from one address that cost nothing; each further one doubles the wait before the next try.
inline constexpr int kFreePasswordTries = 5;
inline constexpr size_t kGuessersKept = 32;
inline constexpr const char* kWait = "Too many wrong passwords. Please wait a little before trying again.";

/// Each wrong password beyond the free ones doubles the wait before the next try.
void CountWrong(Guesser& guesser, int freeTries, DateTime now);
/// Puts `peer` first among the addresses where the right password was given lately.
void Remember(Account& account, const std::string& peer);

/// Signs out the account's other devices. Binding the address of a guest needs no password, so a stolen access token
/// is enough for it: a device that signed in since then cannot sign out those that were signed in before.
void SignOutOthers(Call& call, const Account& account, const std::string& keptSession);

/// Slows down whoever sends wrong passwords for the account from the request's address, and, together, all the
/// addresses that never gave the right one. A signed-in device and the addresses where the owner signed in before are
/// not held up by the others. A signed-in device is slowed down by its own wrong passwords wherever they come from,
/// so that an access token copied off it does not guess faster from many addresses. A password mailed by a reset
/// serves only where `takesMailed`; the password checked is the account's unless `expected` names another.
void RequirePassword(Call& call, Account& account, const std::string& digest, const char* message,
                     const SignedInCall* device = nullptr, bool takesMailed = true,
                     const std::string* expected = nullptr);

}  // namespace Zorvala::Backend::EmailAccounts
