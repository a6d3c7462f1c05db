#include "Backend/Accounts/Sessions.h"

#include "Base/Crypto.h"
#include "Base/Text.h"

namespace Zorvala::Backend::Sessions {
namespace {

/// Requests that were on their way during a refresh still carry an earlier token.
constexpr size_t kAccessTokensKept = 8;

std::string Bearer(const Call& call) {
    const std::vector<std::string> words = SplitWords(call.Request.Header("Authorization"));
    return words.size() == 2 && EqualsIgnoreCase(words[0], "bearer") ? words[1] : std::string();
}

const Session& SessionOf(const Call& call, const std::string& accessToken) {
    const AccessToken* token = call.Data.AccessTokens.Find(KeyOf(accessToken));
    const Session* session = token ? call.Data.Sessions.Find(token->SessionKey) : nullptr;
    Require(session, "You are not signed in.", ReasonCode::BadAuth);
    Require(call.Now < token->ExpiresAt, "The access token has expired.", ReasonCode::TokenExpired);
    return *session;
}

std::string IssueAccessToken(Call& call, Session& session) {
    const std::string token = Crypto::RandomToken();
    call.Data.AccessTokens.Edit(KeyOf(token)) = {session.Key, call.Now.AddSeconds(call.Options.TokenSeconds)};
    session.AccessKeys.push_back(KeyOf(token));
    if (session.AccessKeys.size() > kAccessTokensKept) {
        call.Data.AccessTokens.Remove(session.AccessKeys.front());
        session.AccessKeys.erase(session.AccessKeys.begin());
    }
    return token;
}

UserLoginResponse Describe(const Call& call, const Session& session, const std::string& accessToken,
                           const std::string& refreshToken) {
    const Account& account = Found(call.Data.Accounts.Find(session.UserUid), "This account no longer exists.");
    return {session.UserUid, accessToken, refreshToken, account.Username,
            call.PlayerOf(session.UserUid).Profile.DisplayName};
}

}  // namespace

std::string KeyOf(const std::string& token) {
    return Crypto::Sha256Hex(token);
}

UserLoginResponse Open(Call& call, const std::string& userUid) {
    const std::string refreshToken = Crypto::RandomToken();
    Session& session = call.Data.Sessions.Edit(KeyOf(refreshToken));
    session = {KeyOf(refreshToken), userUid};
    return Describe(call, session, IssueAccessToken(call, session), refreshToken);
}

// The refresh token stays the same: it is a guest's only key, and one lost answer must not lock the guest out.
UserLoginResponse Refresh(Call& call) {
    const std::string refreshToken = call.Field("refreshToken");
    Require(call.Data.Sessions.Find(KeyOf(refreshToken)), "Please sign in again.", ReasonCode::BadAuth);

    Session& session = call.Data.Sessions.Edit(KeyOf(refreshToken));
    return Describe(call, session, IssueAccessToken(call, session), refreshToken);
}

// The client stores this answer in place of its sign-in data, so it needs a refresh token, and the one that it
// holds is known here only by its hash. The session moves to a new one.
UserLoginResponse Validate(Call& call) {
    const std::string accessToken = call.Field("accessToken");
    const Session old = SessionOf(call, accessToken);

    const std::string refreshToken = Crypto::RandomToken();
    Session& session = call.Data.Sessions.Edit(KeyOf(refreshToken));
    session = {KeyOf(refreshToken), old.UserUid, old.AccessKeys};
    for (const std::string& key : old.AccessKeys) call.Data.AccessTokens.Edit(key).SessionKey = session.Key;
    call.Data.Sessions.Remove(old.Key);
    return Describe(call, session, accessToken, refreshToken);
}

const Session& Authenticate(const Call& call) {
    return SessionOf(call, Bearer(call));
}

void RequireClientId(const Call& call) {
    Require(Crypto::SecretsEqual(Bearer(call), call.Options.ClientId), "This client is not known to the server.",
            ReasonCode::InvalidXApiKey);
}

void CloseOthers(Call& call, const std::string& userUid, const std::string& keptKey) {
    call.Data.Sessions.RemoveIf([&](const Session& each) { return each.UserUid == userUid && each.Key != keptKey; });
    call.Data.AccessTokens.RemoveIf([&](const AccessToken& each) { return !call.Data.Sessions.Find(each.SessionKey); });
}

}  // namespace Zorvala::Backend::Sessions
