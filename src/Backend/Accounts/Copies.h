#pragma once

#include "Backend/Accounts/EmailAccounts.h"

/// What copies of a device's access tokens do is counted apart from the device.
namespace Zorvala::Backend::EmailAccounts {

/// The name under which the letters and wrong passwords of the copies of a device's access tokens are booked together.
std::string CopiesOf(const std::string& sessionKey);

/// The key of the access token that the request's letters and wrong passwords are booked with as the device's own:
/// the latest handed to it. Empty for a copy's, which are booked together under another name.
std::string DeviceToken(const SignedInCall& call);

/// A copy of the latest access token acts as the device until the device refreshes. Once it has, the letters and wrong
/// passwords booked as the device's with an earlier token count as the copies' (they may have been the device's own,
/// but nothing tells them apart), so that the device is not held up by them and a copy still holding that token goes
/// on with what it used up.
void SettleCopies(SignedInCall& call);

}  // namespace Zorvala::Backend::EmailAccounts
