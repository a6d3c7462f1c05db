#include "Backend/Accounts/TakeBacks.h"

#include "Backend/Accounts/Sessions.h"

namespace Zorvala::Backend::EmailAccounts {

bool SignedInBeforeMove(const Call& call, const Account& account, const std::string& sessionKey) {
    const Session* session = call.Data.Sessions.Find(sessionKey);
    return session && account.AddressChangedAt && session->SignedInAt < *account.AddressChangedAt;
}

bool MayTakeBack(const SignedInCall& call) {
    if (!SignedInBeforeMove(call, call.Own, call.SessionKey)) return false;
    const std::optional<std::string>& known = call.Own.PasswordHashBeforeMove;
    return !known || !known->empty() || call.Own.PasswordHash.empty() || call.Own.SignedInSinceMove;
}

bool TakesBackTo(const SignedInCall& call, const std::string& address) {
    if (!MayTakeBack(call)) return false;
    const std::optional<std::vector<std::string>>& left = call.Own.AddressesBeforeMove;
    // A record stored before these addresses were noted may have lost the owner's from all that it holds (its way
    // back lapsed and was dropped at a later move), so its take-back stays as it was then.
    if (!left) return true;
    const std::vector<MailedSecret>& waysBack = call.Own.MovedFrom;
    return std::ranges::find(*left, address) != left->end() ||
           std::ranges::find(waysBack, address, &MailedSecret::Email) != waysBack.end();
}

void TakeBack(SignedInCall& call) {
    Sessions::CloseOthers(call, call.Own.Uid, call.SessionKey, *call.Own.AddressChangedAt);
    if (call.Own.PasswordHashBeforeMove) call.Own.PasswordHash = *call.Own.PasswordHashBeforeMove;
    Sessions::EndAccessTokens(call);
}

const std::string& PasswordToMove(const SignedInCall& call) {
    const std::optional<std::string>& known = call.Own.PasswordHashBeforeMove;
    return MayTakeBack(call) && known ? *known : call.Own.PasswordHash;
}

}  // namespace Zorvala::Backend::EmailAccounts
