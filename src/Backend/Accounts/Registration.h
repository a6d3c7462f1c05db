#pragma once

#include "Backend/Call.h"

/// State tokens, and the making of accounts.
namespace Zorvala::Backend::Registration {

std::string RequestStateToken(Call& call);
/// The sign-up that a state token of that kind stands for.
SignUp& Pending(Call& call, const std::string& stateToken, AuthType type);
/// Uses the state token up.
void Finish(Call& call, const std::string& stateToken);

UserLoginResponse SignUpGuest(Call& call);
/// Gives `account` a uid and a new player, and signs it in.
UserLoginResponse Create(Call& call, Account account, const std::string& displayName);

/// The request's user name, which no account but `ownUid` may have.
std::string FreeUsername(const Call& call, const std::string& ownUid = {});

}  // namespace Zorvala::Backend::Registration
