#include "Backend/Accounts/Sessions.h"

#include "Base/Crypto.h"
#include "Base/Text.h"

namespace Zorvala::Backend::Sessions {
namespace {

/// Requests that were on their way during a refresh still carry an earlier token.
constexpr size_t kAccessTokensKept = 8;
/// A device that has not refreshed its sign-in for this long after its access token ran out must sign in again.
constexpr double kLapseDays = 56;
constexpr char kKeySeparator = '.';
/// How long after the latest hand-out of a pair the key presented may still arrive from the device itself, from a
/// request that met an expired token together with the one that got the pair through.
constexpr double kCrossingSeconds = 30;

/// Where a refresh token is stored: its session, and its own hash; and the secret that its successors follow from.
struct RefreshPlace {
    std::string SessionKey;
    std::string Secret;
    std::string Hash;
};

RefreshPlace PlaceOf(const std::string& refreshToken) {
    const size_t separator = refreshToken.find(kKeySeparator);
    if (separator == std::string::npos) return {KeyOf(refreshToken), refreshToken, KeyOf(refreshToken)};
    std::string secret = refreshToken.substr(separator + 1);
    return {refreshToken.substr(0, separator), secret, KeyOf(secret)};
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

/// A session made by showing an access token ends with that token: when its session signs out the device's other
/// tokens, or ends.
bool HasEnded(const Call& call, const Session& session) {
    if (HasEnded(session, call.Now)) return true;
    if (session.ShownKey.empty()) return false;
    const AccessToken* shown = call.Data.AccessTokens.Find(session.ShownKey);
    const Session* origin = shown ? call.Data.Sessions.Find(shown->SessionKey) : nullptr;
    return !origin || origin->Key != session.Origin || shown->ExpiresAt <= call.Now || HasEnded(*origin, call.Now);
}

template <class Keys>
auto* KeyIn(Keys& keys, const std::string& hash) {
    const auto key = std::ranges::find(keys, hash, &RefreshKey::Hash);
    return key == keys.end() ? nullptr : &*key;
}

bool Holds(const Session& session, const std::string& hash, DateTime now) {
    if (HasEnded(session, now)) return false;
    if (session.RefreshKeys.empty()) return hash == session.Key;
    const RefreshKey* key = KeyIn(session.RefreshKeys, hash);
    return key && now < key->LapsesAt;
}

/// The device holds the key `hash`. The key that it replaced stays, for a holder of that one who comes back; those
/// before it, and any other successor of it, are of no more use to anyone.
void MarkUsed(Session& session, const std::string& hash) {
    RefreshKey* key = KeyIn(session.RefreshKeys, hash);
    if (!key || key->Used) return;
    key->Used = true;
    const std::string parent = key->Parent;
    std::erase_if(session.RefreshKeys, [&](const RefreshKey& each) {
        return each.Hash != hash && each.Hash != parent && each.Parent != hash;
    });
}

void Confirm(Call& call, const Session& found, const std::string& hash) {
    const RefreshKey* key = KeyIn(found.RefreshKeys, hash);
    if (key && !key->Used) MarkUsed(call.Data.Sessions.Edit(found.Key), hash);
}

bool WasReplaced(const Session& session, const std::string& hash) {
    return std::ranges::any_of(session.RefreshKeys,
                               [&](const RefreshKey& each) { return each.Parent == hash && each.Used; });
}

/// The device refreshes for each request that met an expired token, each with the key that it held then, so one of
/// those refreshes may arrive after another's new pair has been used: within half a minute of the hand-out that got
/// through it gets that pair too. That hand-out may be a later one than the first, whose answer was lost.
bool WasReplacedLately(const Session& session, const std::string& hash, DateTime now) {
    return std::ranges::any_of(session.RefreshKeys, [&](const RefreshKey& each) {
        return each.Parent == hash && each.Used && each.HandedOutAt &&
               now < each.HandedOutAt->AddSeconds(kCrossingSeconds);
    });
}

/// A holder of a key further behind than the one before the latest has come back, or of that one a second time: the
/// key was copied, and one of its holders is not the device. Nothing tells which, so the whole line ends, for both.
/// Only someone who has held a refresh token of the session knows its key.
bool ComesFromFurtherBehind(const Session& session, const std::string& hash, DateTime now) {
    if (session.RefreshKeys.empty()) return false;
    const RefreshKey* key = KeyIn(session.RefreshKeys, hash);
    return !key || (key->CameBack && WasReplaced(session, hash) && !WasReplacedLately(session, hash, now));
}

void Forget(Call& call, const Session& session) {
    for (const std::string& key : session.AccessKeys) call.Data.AccessTokens.Remove(key);
    call.Data.Sessions.Remove(session.Key);
}

/// A holder of the key before the latest has come back, so the key was copied, or the device was restored from a
/// copy. Both hold the same secret, and the one who comes back is taken to be the device: what was handed out after
/// the key stops working, so that a copy refreshed elsewhere ends with the device's next refresh. A key comes back
/// once; presented again after that, it ends the line.
void TakeBack(Call& call, Session& session, const std::string& hash) {
    std::erase_if(session.RefreshKeys, [&](const RefreshKey& each) { return each.Hash != hash; });
    KeyIn(session.RefreshKeys, hash)->CameBack = true;
    std::erase_if(session.AccessKeys, [&](const std::string& key) {
        const AccessToken* token = call.Data.AccessTokens.Find(key);
        if (token && token->RefreshHash == hash) return false;
        call.Data.AccessTokens.Remove(key);
        return true;
    });
}

const Session& SessionOf(Call& call, const std::string& accessToken) {
    const AccessToken* token = call.Data.AccessTokens.Find(KeyOf(accessToken));
    const Session* session = token ? call.Data.Sessions.Find(token->SessionKey) : nullptr;
    Require(session, "You are not signed in.", ReasonCode::BadAuth);
    Require(call.Now < token->ExpiresAt && !HasEnded(call, *session), "The access token has expired.",
            ReasonCode::TokenExpired);
    Confirm(call, *session, token->RefreshHash);
    return *session;
}

DateTime Limited(const Session& session, DateTime time) {
    return session.EndsAt ? std::min(time, *session.EndsAt) : time;
}

/// Gives the token a full lifetime from now, also when it was handed out before.
DateTime IssueAccessToken(Call& call, Session& session, const std::string& token, const std::string& refreshHash) {
    const std::string key = KeyOf(token);
    const DateTime expiresAt = Limited(session, call.Now.AddSeconds(call.Options.TokenSeconds));
    call.Data.AccessTokens.Edit(key) = {session.Key, expiresAt, refreshHash};
    if (std::ranges::find(session.AccessKeys, key) != session.AccessKeys.end()) return expiresAt;
    session.AccessKeys.push_back(key);
    if (session.AccessKeys.size() > kAccessTokensKept) {
        call.Data.AccessTokens.Remove(session.AccessKeys.front());
        session.AccessKeys.erase(session.AccessKeys.begin());
    }
    return expiresAt;
}

UserLoginResponse Describe(const Call& call, const std::string& userUid, const std::string& accessToken,
                           const std::string& refreshToken) {
    return {userUid, accessToken, refreshToken, call.AccountOf(userUid).Username,
            call.PlayerOf(userUid).Profile.DisplayName};
}

/// The refresh token `secret` of the session, a key for it unless it has one, and an access token that comes with it.
UserLoginResponse Issue(Call& call, Session& session, const std::string& secret, const std::string& accessToken,
                        const std::string& parent) {
    const DateTime accessEnds = IssueAccessToken(call, session, accessToken, KeyOf(secret));
    RefreshKey* key = KeyIn(session.RefreshKeys, KeyOf(secret));
    if (!key) {
        session.RefreshKeys.push_back(
            {KeyOf(secret), parent, Limited(session, accessEnds.AddDays(kLapseDays)), false, false, call.Now});
    } else if (!key->Used) {
        // Handed out again before anyone used it: the answer before was lost, and this one may get through. Once the
        // pair is used, handing it out again to the key before it keeps the half minute where it is, so that a holder
        // of that key cannot keep it open.
        key->HandedOutAt = call.Now;
    }
    return Describe(call, session.UserUid, accessToken, session.Key + kKeySeparator + secret);
}

/// The pair that follows the presented key. It is derived from the key's secret, so that the key presented again
/// gets the same pair as long as nobody has used that: an answer lost on its way, a device that could not store it, or
/// two refreshes at once sign nobody out.
UserLoginResponse Successor(Call& call, Session& session, const RefreshPlace& place) {
    const bool cameBack = KeyIn(session.RefreshKeys, place.Hash)->CameBack;
    const std::string secret = Crypto::HmacSha256Hex(call.Options.SecretKey, place.Secret + (cameBack ? "\n1" : "\n0"));
    const std::string accessToken = Crypto::HmacSha256Hex(call.Options.SecretKey, "access\n" + secret);
    return Issue(call, session, secret, accessToken, place.Hash);
}

/// Sessions that have ended, with their access tokens.
void ForgetEnded(Call& call) {
    std::vector<Session> ended;
    for (const Session& each : call.Data.Sessions.All()) {
        if (HasEnded(call, each)) ended.push_back(each);
    }
    for (const Session& each : ended) Forget(call, each);
}

Session& Start(Call& call, const std::string& userUid, std::optional<DateTime> endsAt = std::nullopt) {
    ForgetEnded(call);
    const std::string key = Crypto::RandomToken(16);
    Session& session = call.Data.Sessions.Edit(key);
    session = {.Key = key, .UserUid = userUid, .EndsAt = endsAt, .SignedInAt = call.Now};
    return session;
}

}  // namespace

std::string KeyOf(const std::string& token) {
    return Crypto::Sha256Hex(token);
}

UserLoginResponse Open(Call& call, const std::string& userUid) {
    return Issue(call, Start(call, userUid), Crypto::RandomToken(), Crypto::RandomToken(), {});
}

// Each refresh hands out a new refresh token, so that one copied off a device and used stops working at the device's
// next refresh.
UserLoginResponse Refresh(Call& call) {
    constexpr const char* kSignInAgain = "Please sign in again.";
    const RefreshPlace place = PlaceOf(call.Field("refreshToken"));
    const Session* found = call.Data.Sessions.Find(place.SessionKey);
    Require(found && !HasEnded(call, *found), kSignInAgain, ReasonCode::BadAuth);
    if (ComesFromFurtherBehind(*found, place.Hash, call.Now)) {
        Forget(call, Session(*found));
        throw CountedRefusal(kSignInAgain, ReasonCode::BadAuth);
    }
    Require(Holds(*found, place.Hash, call.Now), kSignInAgain, ReasonCode::BadAuth);

    Session& session = call.Data.Sessions.Edit(place.SessionKey);
    if (session.RefreshKeys.empty()) session.RefreshKeys.push_back({session.Key, {}, DateTime::MaxValue()});
    MarkUsed(session, place.Hash);
    if (WasReplaced(session, place.Hash) && !WasReplacedLately(session, place.Hash, call.Now))
        TakeBack(call, session, place.Hash);
    return Successor(call, session, place);
}

// The client stores this answer in place of its sign-in data, so it needs a refresh token. Whoever shows an access
// token gets a session of its own, so that its owner stays signed in, but it is no more than the token: it ends when
// the token does, and stands for the token's session, with that one's sign-in time and wrong passwords, so that a
// copied token gains neither time nor a device's standing.
UserLoginResponse Validate(Call& call) {
    const std::string accessToken = call.Field("accessToken");
    const Session shown = SessionOf(call, accessToken);
    const DateTime tokenEnds = call.Data.AccessTokens.Find(KeyOf(accessToken))->ExpiresAt;
    Session& session = Start(call, shown.UserUid, tokenEnds);
    session.SignedInAt = shown.SignedInAt;
    session.Origin = StandsFor(shown);
    session.ShownKey = shown.ShownKey.empty() ? KeyOf(accessToken) : shown.ShownKey;
    return Issue(call, session, Crypto::RandomToken(), Crypto::RandomToken(), {});
}

const std::string& StandsFor(const Session& session) {
    return session.Origin.empty() ? session.Key : session.Origin;
}

const Session& Authenticate(Call& call) {
    return SessionOf(call, Bearer(call));
}

bool CarriesLatestToken(const Call& call, const Session& session) {
    return !session.AccessKeys.empty() && session.AccessKeys.back() == KeyOf(Bearer(call));
}

bool AnySignedInBefore(const Call& call, const std::string& userUid, DateTime time) {
    return std::ranges::any_of(call.Data.Sessions.All(), [&](const Session& each) {
        return each.UserUid == userUid && each.SignedInAt < time && !HasEnded(call, each);
    });
}

void RequireClientId(const Call& call) {
    Require(Crypto::SecretsEqual(Bearer(call), call.Options.ClientId), "This client is not known to the server.",
            ReasonCode::InvalidXApiKey);
}

void EndAccessTokens(Call& call) {
    const AccessToken* token = call.Data.AccessTokens.Find(KeyOf(Bearer(call)));
    const Session* shown = token ? call.Data.Sessions.Find(token->SessionKey) : nullptr;
    const Session* session = shown ? call.Data.Sessions.Find(StandsFor(*shown)) : nullptr;
    if (!session) return;
    for (const std::string& key : session->AccessKeys) {
        const AccessToken* each = call.Data.AccessTokens.Find(key);
        if (each && call.Now < each->ExpiresAt) call.Data.AccessTokens.Edit(key).ExpiresAt = call.Now;
    }
}

void CloseOthers(Call& call, const std::string& userUid, const std::string& keptKey, DateTime keepSignedInBefore) {
    call.Data.Sessions.RemoveIf([&](const Session& each) {
        return each.UserUid == userUid && StandsFor(each) != keptKey && each.SignedInAt >= keepSignedInBefore;
    });
    call.Data.AccessTokens.RemoveIf([&](const AccessToken& each) { return !call.Data.Sessions.Find(each.SessionKey); });
}

}  // namespace Zorvala::Backend::Sessions
