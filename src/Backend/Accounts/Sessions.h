#pragma once

#include "Backend/Call.h"

/// Hands out, checks and refreshes the tokens of signed-in devices.
namespace Zorvala::Backend::Sessions {

/// What a token is stored under.
std::string KeyOf(const std::string& token);

UserLoginResponse Open(Call& call, const std::string& userUid);
UserLoginResponse Refresh(Call& call);
UserLoginResponse Validate(Call& call);

/// The session of the request's bearer token.
const Session& Authenticate(Call& call);
/// The key of the session whose sign-in `session` carries: its own, or for one made by showing an access token, that of
/// the token's session.
const std::string& StandsFor(const Session& session);
void RequireClientId(const Call& call);
/// Whether the request carries the latest access token handed to `session`, its own.
bool CarriesLatestToken(const Call& call, const Session& session);
/// Whether a device of the player that was signed in before `time` is still signed in.
bool AnySignedInBefore(const Call& call, const std::string& userUid, DateTime time);

/// Lets every access token of the device that the request's session stands for run out now, the one that the request
/// carries too, so that the device goes on with its refresh token alone: one copied off it stops working, and so do
/// the sessions made by showing one, that of the request among them.
void EndAccessTokens(Call& call);
/// Signs the player out on every device but that of the session `keptKey` (with the sessions that stand for it) and
/// those signed in before `keepSignedInBefore`.
void CloseOthers(Call& call, const std::string& userUid, const std::string& keptKey,
                 DateTime keepSignedInBefore = DateTime::MinValue());

}  // namespace Zorvala::Backend::Sessions
