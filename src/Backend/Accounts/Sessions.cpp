#include "Backend/Accounts/Sessions.h"

#include "Base/Crypto.h"
#include "Base/Text.h"

namespace Zorvala::Backend::Sessions {
namespace {

/// Requests that were on their way during a refresh still carry an earlier token.
constexpr size_t kAccessTokensKept = 8;
/// Replaced refresh tokens that were never followed up, from answers that were lost, stay up to this many.
constexpr size_t kRefreshTokensKept = 8;
/// A device that has not refreshed its sign-in for this long after its access token ran out must sign in again.
constexpr double kLapseDays = 56;
constexpr char kKeySeparator = '.';

/// Where a refresh token is stored: its session, and its own hash.
struct RefreshPlace {
    std::string SessionKey;
    std::string Hash;
};

RefreshPlace PlaceOf(const std::string& refreshToken) {
    const size_t separator = refreshToken.find(kKeySeparator);
    if (separator == std::string::npos) return {KeyOf(refreshToken), KeyOf(refreshToken)};
    return {refreshToken.substr(0, separator), KeyOf(refreshToken.substr(separator + 1))};
}

std::string Bearer(const Call& call) {
    const std::vector<std::string> words = SplitWords(call.Request.Header("Authorization"));
    return words.size() == 2 && EqualsIgnoreCase(words[0], "bearer") ? words[1] : std::string();
}

bool HasEnded(const Session& session, DateTime now) {
    const bool allLapsed =
        !session.RefreshKeys.empty() &&
        std::ranges::all_of(session.RefreshKeys, [&](const auto& key) { return key.LapsesAt <= now; });
    return allLapsed || (session.EndsAt && *session.EndsAt <= now);
}

bool Holds(const Session& session, const std::string& hash, DateTime now) {
    if (HasEnded(session, now)) return false;
    if (session.RefreshKeys.empty()) return hash == session.Key;
    const auto key = std::ranges::find(session.RefreshKeys, hash, &RefreshKey::Hash);
    return key != session.RefreshKeys.end() && now < key->LapsesAt;
}

/// The device has stored the refresh token `hash`, so those that it replaced are of no more use to anyone.
void Confirm(Call& call, const Session& found, const std::string& hash) {
    const auto held = std::ranges::find(found.RefreshKeys, hash, &RefreshKey::Hash);
    if (held == found.RefreshKeys.end() || held->Parent.empty()) return;

    std::vector<RefreshKey>& keys = call.Data.Sessions.Edit(found.Key).RefreshKeys;
    std::string replaced = std::exchange(std::ranges::find(keys, hash, &RefreshKey::Hash)->Parent, {});
    for (auto key = std::ranges::find(keys, replaced, &RefreshKey::Hash); key != keys.end();
         key = std::ranges::find(keys, replaced, &RefreshKey::Hash)) {
        replaced = key->Parent;
        keys.erase(key);
    }
}

const Session& SessionOf(Call& call, const std::string& accessToken) {
    const AccessToken* token = call.Data.AccessTokens.Find(KeyOf(accessToken));
    const Session* session = token ? call.Data.Sessions.Find(token->SessionKey) : nullptr;
    Require(session, "You are not signed in.", ReasonCode::BadAuth);
    Require(call.Now < token->ExpiresAt, "The access token has expired.", ReasonCode::TokenExpired);
    Confirm(call, *session, token->RefreshHash);
    return *session;
}

DateTime Limited(const Session& session, DateTime time) {
    return session.EndsAt ? std::min(time, *session.EndsAt) : time;
}

std::string IssueAccessToken(Call& call, Session& session, const std::string& refreshHash) {
    const std::string token = Crypto::RandomToken();
    call.Data.AccessTokens.Edit(KeyOf(token)) = {
        session.Key, Limited(session, call.Now.AddSeconds(call.Options.TokenSeconds)), refreshHash};
    session.AccessKeys.push_back(KeyOf(token));
    if (session.AccessKeys.size() > kAccessTokensKept) {
        call.Data.AccessTokens.Remove(session.AccessKeys.front());
        session.AccessKeys.erase(session.AccessKeys.begin());
    }
    return token;
}

UserLoginResponse Describe(const Call& call, const std::string& userUid, const std::string& accessToken,
                           const std::string& refreshToken) {
    return {userUid, accessToken, refreshToken, call.AccountOf(userUid).Username,
            call.PlayerOf(userUid).Profile.DisplayName};
}

/// A new refresh token in place of `replaced`, and an access token that comes with it.
UserLoginResponse Issue(Call& call, Session& session, const std::string& replaced) {
    const std::string secret = Crypto::RandomToken();
    const std::string accessToken = IssueAccessToken(call, session, KeyOf(secret));

    std::vector<RefreshKey>& keys = session.RefreshKeys;
    std::erase_if(keys, [&](const RefreshKey& each) { return each.LapsesAt <= call.Now; });
    if (keys.size() >= kRefreshTokensKept) {
        keys.erase(std::ranges::find_if(keys, [&](const RefreshKey& each) { return each.Hash != replaced; }));
    }
    const DateTime accessEnds = call.Data.AccessTokens.Find(KeyOf(accessToken))->ExpiresAt;
    keys.push_back({KeyOf(secret), replaced, Limited(session, accessEnds.AddDays(kLapseDays))});
    return Describe(call, session.UserUid, accessToken, session.Key + kKeySeparator + secret);
}

/// Sessions that have ended, with their access tokens.
void ForgetEnded(Call& call) {
    std::vector<Session> ended;
    for (const Session& each : call.Data.Sessions.All()) {
        if (HasEnded(each, call.Now)) ended.push_back(each);
    }
    for (const Session& each : ended) {
        for (const std::string& key : each.AccessKeys) call.Data.AccessTokens.Remove(key);
        call.Data.Sessions.Remove(each.Key);
    }
}

Session& Start(Call& call, const std::string& userUid, std::optional<DateTime> endsAt = std::nullopt) {
    ForgetEnded(call);
    const std::string key = Crypto::RandomToken(16);
    Session& session = call.Data.Sessions.Edit(key);
    session = {.Key = key, .UserUid = userUid, .EndsAt = endsAt};
    return session;
}

}  // namespace

std::string KeyOf(const std::string& token) {
    return Crypto::Sha256Hex(token);
}

UserLoginResponse Open(Call& call, const std::string& userUid) {
    return Issue(call, Start(call, userUid), {});
}

// Each refresh hands out a new refresh token, so that one copied off a device stops working once the device has
// moved on.
UserLoginResponse Refresh(Call& call) {
    const RefreshPlace place = PlaceOf(call.Field("refreshToken"));
    const Session* found = call.Data.Sessions.Find(place.SessionKey);
    Require(found && Holds(*found, place.Hash, call.Now), "Please sign in again.", ReasonCode::BadAuth);

    Session& session = call.Data.Sessions.Edit(place.SessionKey);
    if (session.RefreshKeys.empty()) session.RefreshKeys.push_back({session.Key, {}, DateTime::MaxValue()});
    Confirm(call, session, place.Hash);
    return Issue(call, session, place.Hash);
}

// The client stores this answer in place of its sign-in data, so it needs a refresh token. Whoever shows an access
// token gets a session of its own that ends with that token: its owner stays signed in, and the caller gains no time.
UserLoginResponse Validate(Call& call) {
    const std::string accessToken = call.Field("accessToken");
    const std::string userUid = SessionOf(call, accessToken).UserUid;
    const DateTime tokenEnds = call.Data.AccessTokens.Find(KeyOf(accessToken))->ExpiresAt;
    return Issue(call, Start(call, userUid, tokenEnds), {});
}

const Session& Authenticate(Call& call) {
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
