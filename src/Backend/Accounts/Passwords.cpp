/*
 * Checks the password given for an account and makes senders of wrong ones wait longer and longer.
 * RequirePassword first drops stale counts and refuses whoever still has to wait, and only then
 * has the digest hashed. A match clears the sender's count and remembers the address; a miss is
 * booked through CountWrong before the refusal is thrown. The counts and the known addresses are
 * kept in the account itself.
 */
#include "Backend/Accounts/Passwords.h"

#include <cmath>

#include "Backend/Accounts/Copies.h"
#include "Backend/Accounts/EmailFields.h"
#include "Backend/Accounts/Sessions.h"
#include "Base/Crypto.h"

namespace Zorvala::Backend::EmailAccounts {
namespace {

constexpr double kMaxPasswordWaitSeconds = 5 * 60;
constexpr double kGuesserDays = 1;
/// Wrong passwords that cost nothing from all the addresses that never gave the right one, together.
constexpr int kFreeStrangerTries = 20;
constexpr size_t kKnownPeersKept = 8;

/// A reset takes effect when its password is first used, and then signs the other devices out. Its hash has the salt
/// of the account's password, so that `stretched` serves for both.
bool RedeemNewPassword(Call& call, Account& account, const std::string& stretched, const std::string& keptSession) {
    const std::optional<MailedSecret>& mailed = account.NewPassword;
    if (!mailed || mailed->ExpiresAt <= call.Now || !Crypto::SecretsEqual(stretched, mailed->Hash)) return false;

    // `mailed` refers to `account.NewPassword`, so the hash has to be copied before the reset
    // below.
    account.PasswordHash = mailed->Hash;
    account.NewPassword.reset();
    SignOutOthers(call, account, keptSession);
    return true;
}

bool IsForgotten(const Guesser& guesser, DateTime now) {
    // The day runs from the end of the last wait, not from the last wrong password.
    return guesser.NextTry.AddDays(kGuesserDays) <= now;
}

}  // namespace

void CountWrong(Guesser& guesser, int freeTries, DateTime now) {
    // With 5 free tries the fourth wrong password gives -1 and no wait, the fifth 0 and 1 second,
    // the sixth 2 seconds; the fourteenth would give 512 and is capped at 300.
    const int beyondFree = ++guesser.WrongTries - freeTries;
    const double wait = beyondFree < 0 ? 0 : std::min(std::ldexp(1.0, beyondFree), kMaxPasswordWaitSeconds);
    guesser.NextTry = now.AddSeconds(wait);
}

void Remember(Account& account, const std::string& peer) {
    // Erasing first keeps each address once and moves it to the front, so the one dropped from a
    // full list is the one remembered longest ago.
    std::erase(account.KnownPeers, peer);
    account.KnownPeers.insert(account.KnownPeers.begin(), peer);
    if (account.KnownPeers.size() > kKnownPeersKept) account.KnownPeers.pop_back();
}

void SignOutOthers(Call& call, const Account& account, const std::string& keptSession) {
    const Session* kept = keptSession.empty() ? nullptr : call.Data.Sessions.Find(keptSession);
    // Without a session to keep, as in a sign-in, the caller counts as signed in now, and so after
    // any earlier move of the address.
    const DateTime signedInAt = kept ? kept->SignedInAt : call.Now;
    const std::optional<DateTime>& moved = account.AddressChangedAt;
    Sessions::CloseOthers(call, account.Uid, keptSession,
                          moved && *moved <= signedInAt ? *moved : DateTime::MinValue());
}

void RequirePassword(Call& call, Account& account, const std::string& digest, const char* message,
                     const SignedInCall* device, bool takesMailed, const std::string* expected) {
    const std::string& peer = call.Request.Peer;
    const std::string keptSession = device ? device->SessionKey : std::string();
    const std::string sender = device ? Asker(*device) : peer;
    std::vector<Guesser>& guessers = account.Guessers;
    std::erase_if(guessers, [&](const Guesser& each) { return IsForgotten(each, call.Now); });
    if (IsForgotten(account.Strangers, call.Now)) account.Strangers = {};
    auto guesser = std::ranges::find(guessers, sender, &Guesser::Peer);
    const bool isStranger =
        keptSession.empty() && std::ranges::find(account.KnownPeers, peer) == account.KnownPeers.end();
    // Waits are checked before the password: during one even the right password is refused, and
    // the try is not counted.
    Require(guesser == guessers.end() || guesser->NextTry <= call.Now, kWait, ReasonCode::BadAuth);
    Require(!isStranger || account.Strangers.NextTry <= call.Now, kWait, ReasonCode::BadAuth);

    // An account without a password, such as a bound guest's that was taken back, can still take a mailed one.
    const std::string& password = expected ? *expected : account.PasswordHash;
    // A mailed hash is made with the salt of the account's password, so one stretching serves to
    // compare with both. With no password to take the salt from, it comes from the mailed hash.
    const std::string& like = password.empty() && account.NewPassword ? account.NewPassword->Hash : password;
    const std::string& stretched = StretchedLike(call, digest, like);
    if (Crypto::SecretsEqual(stretched, password) ||
        (takesMailed && RedeemNewPassword(call, account, stretched, keptSession))) {
        if (guesser != guessers.end()) guessers.erase(guesser);
        Remember(account, peer);
        return;
    }
    if (guesser == guessers.end()) {
        if (guessers.size() >= kGuessersKept) guessers.erase(guessers.begin());
        guesser = guessers.insert(guessers.end(), {sender, 0, {}, device ? DeviceToken(*device) : std::string()});
    }
    CountWrong(*guesser, kFreePasswordTries, call.Now);
    // Twenty strangers sending one wrong password each bring this shared count to 20, and then all
    // strangers wait 1 second.
    if (isStranger) CountWrong(account.Strangers, kFreeStrangerTries, call.Now);
    throw CountedRefusal(message, ReasonCode::BadAuth);
}

}  // namespace Zorvala::Backend::EmailAccounts
