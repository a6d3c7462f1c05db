#pragma once

#include "Backend/Call.h"

/// A stand-in for signing in through the browser. It knows a player by the device alone.
namespace Zorvala::Backend::WebSignIn {

std::string PageAddress(Call& call, const std::string& stateToken);
HttpResponse ShowPage(Call& call, const std::string& stateToken);
HttpResponse Confirm(Call& call, const std::string& stateToken);

/// Refuses with NoUser when the confirmed device has no account yet.
UserLoginResponse Check(Call& call, const std::string& stateToken);
UserLoginResponse Register(Call& call, const std::string& stateToken);

}  // namespace Zorvala::Backend::WebSignIn
