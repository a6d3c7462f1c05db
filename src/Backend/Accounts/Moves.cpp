#include "Backend/Accounts/Moves.h"

#include "Backend/Accounts/Codes.h"
#include "Backend/Accounts/EmailFields.h"
#include "Backend/Accounts/Sessions.h"
#include "Backend/Accounts/TakeBacks.h"
#include "Backend/Accounts/WaysBack.h"

namespace Zorvala::Backend::EmailAccounts {
namespace {

constexpr size_t kAddressesBeforeMoveKept = 16;

/// Notes the address that the account leaves among those that the devices signed in before the move may take it back
/// to, which begin anew with a move that those signed in before the last one no longer keep their standing over. A
/// take-back keeps them, as it keeps those devices: whoever knew the password then could otherwise move the account on
/// until the owner's address is no longer one to take it back to.
void NoteAddressLeft(Account& account, const std::string& address, bool keepsStanding) {
    std::optional<std::vector<std::string>>& noted = account.AddressesBeforeMove;
    if (!keepsStanding) noted.emplace();
    // A record stored before these were noted does not know those that the devices keeping their standing moved it
    // from, and goes on taking it back to any address until they lose that standing.
    if (!noted) return;
    std::vector<std::string>& left = *noted;
    if (std::ranges::find(left, address) != left.end()) return;
    // The earliest stay and the latest takes the place of the one before it: whoever moved the address from a device
    // signed in since could otherwise move it on and on until the owner's, which his first move left, is gone.
    if (left.size() < kAddressesBeforeMoveKept) {
        left.push_back(address);
    } else {
        left.back() = address;
    }
}

}  // namespace

void Move(SignedInCall& call) {
    const bool takesBack = MayTakeBack(call);
    const std::optional<DateTime> takesBackFrom = takesBack ? call.Own.AddressChangedAt : std::nullopt;
    // A guest's device knew no address, and neither does a copy of its token that bound one and moves it on: a way back
    // to the address bound would let the copy's holder sign out the guest's device.
    const std::optional<std::string>& known = call.Own.PasswordHashBeforeMove;
    const bool byGuestsDevice =
        !takesBack && SignedInBeforeMove(call, call.Own, call.SessionKey) && known && known->empty();
    if (takesBack) TakeBack(call);
    const std::string oldAddress = std::exchange(call.Own.Email, FreeAddress(call));
    ForgetCodes(call);
    call.Own.NewPassword.reset();
    // A device signed in since the last move, moving it again, would otherwise count as signed in before the move:
    // whoever moved the address could sign in where it went and move it once more, and keep the account with the
    // password they set. So the devices signed in before the last move keep their standing as long as one is left.
    const std::optional<DateTime>& moved = call.Own.AddressChangedAt;
    const bool keepsStanding = moved && !takesBack && Sessions::AnySignedInBefore(call, call.Own.Uid, *moved);
    NoteAddressLeft(call.Own, oldAddress, keepsStanding || takesBack);
    if (!keepsStanding) {
        call.Own.AddressChangedAt = call.Now;
        call.Own.PasswordHashBeforeMove = call.Own.PasswordHash;
        call.Own.SignedInSinceMove = false;
    }
    if (byGuestsDevice) {
        call.Letters.push_back(
            {oldAddress, "Your Zorvala account has moved from this address to the address below", call.Own.Email});
        return;
    }
    TellOldAddress(call, oldAddress, takesBackFrom);
}

}  // namespace Zorvala::Backend::EmailAccounts
