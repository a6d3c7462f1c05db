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

}  // namespace

const Account* MovedFrom(const Call& call, const std::string& address) {
    return call.Data.Accounts.FindIf([&](const Account& each) {
        return std::ranges::any_of(each.MovedFrom, [&](const MailedSecret& moved) {
            return moved.Email == address && CanComeBack(moved, call.Now);
        });
    });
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

UserLoginResponse ComeBack(Call& call, const Account& found, const std::string& address, const std::string& digest) {
    Account& account = call.Data.Accounts.Edit(found.Uid);
    // Each address counts its own, as its wrong passwords do, so that a stranger's guesses never hold up the owner
    // elsewhere; the letter's password has 48 random bits, which many addresses guessing one after another will not
    // find.
    const std::string& peer = call.Request.Peer;
    auto tries = std::ranges::find(account.Guessers, peer, &Guesser::Peer);
    if (tries == account.Guessers.end()) {
        if (account.Guessers.size() >= kGuessersKept) account.Guessers.erase(account.Guessers.begin());
        tries = account.Guessers.insert(account.Guessers.end(), {peer});
    }
    Require(tries->NextTry <= call.Now, kWait, ReasonCode::BadAuth);
    const auto moved = std::ranges::find_if(account.MovedFrom, [&](const MailedSecret& each) {
        return each.Email == address && CanComeBack(each, call.Now);
    });
    if (!Crypto::SecretsEqual(CodeHash(call, address, digest), moved->Hash)) {
        // As long as the check of a password, as for an address without an account.
        Stretched(call, digest);
        CountWrong(*tries, kFreePasswordTries, call.Now);
        throw CountedRefusal("Wrong email or password.", ReasonCode::BadAuth);
    }
    account.PasswordHash = Stretched(call, digest);
    account.MovedFrom.erase(moved, account.MovedFrom.end());
    account.Guessers.erase(tries);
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
