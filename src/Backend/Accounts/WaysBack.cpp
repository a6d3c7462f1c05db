#include "Backend/Accounts/WaysBack.h"

#include <fmt/format.h>

#include "Backend/Accounts/EmailFields.h"
#include "Backend/Accounts/Passwords.h"
#include "Backend/Accounts/Sessions.h"
#include "Base/Crypto.h"

namespace Zorvala::Backend::EmailAccounts {
namespace {

/// How long the letter to an address that the account moved from can bring it back.
constexpr int kComeBackDays = 7;
constexpr size_t kMovedFromKept = 16;

bool CanComeBack(const MailedSecret& movedFrom, DateTime now) {
    return now < movedFrom.ExpiresAt;
}

bool IsWayBackTo(const MailedSecret& movedFrom, const std::string& address, DateTime now) {
    return movedFrom.Email == address && CanComeBack(movedFrom, now);
}

/// The accounts that have a way back to `address`.
std::vector<std::string> MovedFromBy(const Call& call, const std::string& address) {
    std::vector<std::string> uids;
    for (const Account& each : call.Data.Accounts.All()) {
        if (std::ranges::any_of(each.MovedFrom,
                                [&](const MailedSecret& moved) { return IsWayBackTo(moved, address, call.Now); }))
            uids.push_back(each.Uid);
    }
    return uids;
}

Guesser& GuesserOf(Account& account, const std::string& peer) {
    auto tries = std::ranges::find(account.Guessers, peer, &Guesser::Peer);
    if (tries != account.Guessers.end()) return *tries;
    if (account.Guessers.size() >= kGuessersKept) account.Guessers.erase(account.Guessers.begin());
    return account.Guessers.emplace_back(Guesser{peer});
}

}  // namespace

bool IsMovedFrom(const Call& call, const std::string& address) {
    return !MovedFromBy(call, address).empty();
}

void TellOldAddress(SignedInCall& call, const std::string& oldAddress, const std::optional<DateTime>& takesBackFrom) {
    std::vector<MailedSecret>& movedFrom = call.Own.MovedFrom;
    std::erase_if(movedFrom, [&](const MailedSecret& each) {
        return !CanComeBack(each, call.Now) ||
               (takesBackFrom && takesBackFrom->AddDays(kComeBackDays) < each.ExpiresAt);
    });
    if (takesBackFrom) {
        call.Letters.push_back({oldAddress,
                                "A device that was signed in before your Zorvala account moved to this address has "
                                "taken it back, to the address below",
                                call.Own.Email});
        return;
    }
    // The oldest stays, so that moving the address on and on does not wear out the owner's way back.
    if (movedFrom.size() >= kMovedFromKept) movedFrom.erase(movedFrom.begin() + 1);
    const std::string password = MailablePassword();
    movedFrom.push_back(
        {oldAddress, CodeHash(call, oldAddress, Crypto::Md5Hex(password)), call.Now.AddDays(kComeBackDays)});
    call.Letters.push_back({oldAddress,
                            fmt::format("Your Zorvala account has moved to {}. If you did not ask for it, sign in to "
                                        "the game with this address and the password below within a week: the account "
                                        "comes back to this address, and every device signed in to it is signed out",
                                        call.Own.Email),
                            password});
}

UserLoginResponse ComeBack(Call& call, const std::string& address, const std::string& digest) {
    // Each network address counts its own, as its wrong passwords do, so that a stranger's guesses never hold up the
    // owner elsewhere; the letter's password has 48 random bits, which many addresses guessing one after another will
    // not find. Its tries at one old address count on every account that has a way back there, and it waits while one
    // of them holds it up, so that it has no more tries for there being several.
    const std::string& peer = call.Request.Peer;
    const std::vector<std::string> uids = MovedFromBy(call, address);
    for (const std::string& uid : uids) {
        const std::vector<Guesser>& guessers = call.Data.Accounts.Find(uid)->Guessers;
        const auto tries = std::ranges::find(guessers, peer, &Guesser::Peer);
        Require(tries == guessers.end() || tries->NextTry <= call.Now, kWait, ReasonCode::BadAuth);
    }
    // Every way back there is a key to the account that has it, wherever it stands among that account's.
    const std::string hash = CodeHash(call, address, digest);
    const auto matches = [&](const MailedSecret& each) {
        return IsWayBackTo(each, address, call.Now) && Crypto::SecretsEqual(hash, each.Hash);
    };
    const auto owner = std::ranges::find_if(uids, [&](const std::string& uid) {
        return std::ranges::any_of(call.Data.Accounts.Find(uid)->MovedFrom, matches);
    });
    if (owner == uids.end()) {
        // As long as the check of a password, as for an address without an account.
        Stretched(call, digest);
        for (const std::string& uid : uids)
            CountWrong(GuesserOf(call.Data.Accounts.Edit(uid), peer), kFreePasswordTries, call.Now);
        throw CountedRefusal("Wrong email or password.", ReasonCode::BadAuth);
    }
    const std::string stretched = Stretched(call, digest);
    Account& account = call.Data.Accounts.Edit(*owner);
    account.PasswordHash = stretched;
    account.MovedFrom.erase(std::ranges::find_if(account.MovedFrom, matches), account.MovedFrom.end());
    std::erase_if(account.Guessers, [&](const Guesser& each) { return each.Peer == peer; });
    account.Email = address;
    account.NewEmails.clear();
    account.NewPassword.reset();
    account.AddressChangedAt.reset();
    account.PasswordHashBeforeMove.reset();
    account.AddressesBeforeMove.emplace();
    Sessions::CloseOthers(call, account.Uid, {});
    Remember(account, call.Request.Peer);
    return Sessions::Open(call, account.Uid);
}

}  // namespace Zorvala::Backend::EmailAccounts
