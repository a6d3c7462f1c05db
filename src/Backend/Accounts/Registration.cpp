#include "Backend/Accounts/Registration.h"

#include "Backend/Accounts/Sessions.h"
#include "Backend/Rules/NewPlayer.h"
#include "Backend/Rules/Profiles.h"
#include "Base/Crypto.h"
#include "Base/Text.h"

namespace Zorvala::Backend::Registration {
namespace {

constexpr int kStateTokenMinutes = 60;
/// How many sign-ups each new one looks at for having expired. More than one, so that they are removed faster than
/// they come; few, so that a crowd of them costs the others nothing.
constexpr size_t kSignUpsSwept = 16;
/// How many sign-ups may be under way from one address, and from all together. Beyond those the oldest goes, so that
/// a sender of state tokens fills neither the memory nor the disk, and the latest sign-ups go on.
constexpr size_t kSignUpsPerAddress = 32;
constexpr size_t kSignUpsInAll = 2048;

/// Leaves room for one more sign-up from the request's address.
void MakeRoom(Call& call) {
    const std::string& peer = call.Request.Peer;
    const std::pair<const std::string, SignUp>* oldest = nullptr;
    const std::pair<const std::string, SignUp>* oldestOfPeer = nullptr;
    size_t ofPeer = 0;
    for (const auto& entry : call.Data.SignUps.Entries()) {
        if (!oldest || entry.second.ExpiresAt < oldest->second.ExpiresAt) oldest = &entry;
        if (entry.second.Peer != peer) continue;
        ++ofPeer;
        if (!oldestOfPeer || entry.second.ExpiresAt < oldestOfPeer->second.ExpiresAt) oldestOfPeer = &entry;
    }
    if (ofPeer >= kSignUpsPerAddress) {
        call.Data.SignUps.Remove(oldestOfPeer->first);
    } else if (call.Data.SignUps.Entries().size() >= kSignUpsInAll) {
        call.Data.SignUps.Remove(oldest->first);
    }
}

}  // namespace

std::string RequestStateToken(Call& call) {
    const std::optional<AuthType> type = ParseEnum<AuthType>(call.Field("type"));
    Require(type.has_value(), "That way of signing in is not known.");
    const std::string deviceUid = call.Field("deviceUid");
    Require(!deviceUid.empty(), "The device has no id.");

    call.Data.SignUps.SweepSome(kSignUpsSwept, [&](const SignUp& each) { return each.ExpiresAt <= call.Now; });
    MakeRoom(call);
    const std::string token = Crypto::RandomToken();
    call.Data.SignUps.Edit(Sessions::KeyOf(token)) = {.Type = *type,
                                                      .DeviceHash = Crypto::Sha256Hex(deviceUid),
                                                      .ExpiresAt = call.Now.AddMinutes(kStateTokenMinutes),
                                                      .Peer = call.Request.Peer};
    return token;
}

SignUp& Pending(Call& call, const std::string& stateToken, AuthType type) {
    const SignUp* signUp = call.Data.SignUps.Find(Sessions::KeyOf(stateToken));
    Require(signUp && signUp->Type == type && call.Now < signUp->ExpiresAt,
            "This sign-in has expired. Please start again.", ReasonCode::BadAuth);
    return call.Data.SignUps.Edit(Sessions::KeyOf(stateToken));
}

void Finish(Call& call, const std::string& stateToken) {
    call.Data.SignUps.Remove(Sessions::KeyOf(stateToken));
}

UserLoginResponse SignUpGuest(Call& call) {
    const std::string stateToken = call.Field("stateToken");
    Pending(call, stateToken, AuthType::Guest);
    Finish(call, stateToken);
    return Create(call, {}, call.Field("displayName"));
}

UserLoginResponse Create(Call& call, Account account, const std::string& displayName) {
    Profiles::RequireValidName(displayName);

    account.Uid = NewPlayer::Create(call, displayName).Uid;
    if (account.Username.empty()) account.Username = "guest-" + account.Uid;
    call.Data.Accounts.Edit(account.Uid) = account;
    return Sessions::Open(call, account.Uid);
}

std::string FreeUsername(const Call& call, const std::string& ownUid) {
    const std::string username = call.Field("username");
    Profiles::RequireValidName(username);
    const auto holdsIt = [&](const Account& each) {
        return each.Uid != ownUid && EqualsIgnoreCase(each.Username, username);
    };
    Require(!call.Data.Accounts.FindIf(holdsIt), "That user name is taken.");
    return username;
}

}  // namespace Zorvala::Backend::Registration
