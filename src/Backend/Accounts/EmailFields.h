#pragma once

#include "Backend/Accounts/EmailAccounts.h"

/// What the e-mail requests carry, and how the secrets mailed and given are kept.
namespace Zorvala::Backend::EmailAccounts {

/// The request's address, lower case and of a valid form.
std::string AddressField(const Call& call);
/// The request's address, which no account may have.
std::string FreeAddress(const Call& call);
std::string DigestField(const Call& call, std::string_view name);
const Account* AccountOf(const Call& call, const std::string& address);

/// The slow hashes are made outside the lock that every request waits for.
std::string Stretched(Call& call, const std::string& digest);
/// The request's password stretched with the salt and cost of `storedHash`, to be compared with it.
const std::string& StretchedLike(Call& call, const std::string& digest, const std::string& storedHash);
std::string CodeHash(const Call& call, const std::string& address, const std::string& code);
/// A password to mail; the fixed letters satisfy the password rules of the client's login form.
std::string MailablePassword();

/// Who a request of a signed-in device counts for: the device, or for a session made by showing one of its access
/// tokens, or an access token that the device has refreshed away since, all those copies together, which may be
/// someone else's.
std::string Asker(const SignedInCall& call);

}  // namespace Zorvala::Backend::EmailAccounts
