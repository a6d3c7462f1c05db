#pragma once

#include "Backend/Accounts/EmailAccounts.h"

/// How an account's address moves.
namespace Zorvala::Backend::EmailAccounts {

/// Moves the account to the address of the device's confirmed code, and tells the old address.
void Move(SignedInCall& call);

}  // namespace Zorvala::Backend::EmailAccounts
