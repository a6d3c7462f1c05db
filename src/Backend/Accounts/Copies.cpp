/*
 * Keeps what a device does with its latest access token apart from what was booked under its
 * earlier ones. SettleCopies moves the earlier bookings to a second key, so the device's own count
 * starts afresh while the moved ones still count under that key.
 */
#include "Backend/Accounts/Copies.h"

#include "Backend/Accounts/EmailFields.h"

namespace Zorvala::Backend::EmailAccounts {
namespace {

// The last of the session's access keys, or an empty string when the session is gone or has none.
std::string LatestToken(const SignedInCall& call) {
    const Session* device = call.Data.Sessions.Find(call.SessionKey);
    return device && !device->AccessKeys.empty() ? device->AccessKeys.back() : std::string();
}

}  // namespace

std::string CopiesOf(const std::string& sessionKey) {
    return sessionKey + " copies";
}

std::string DeviceToken(const SignedInCall& call) {
    return Asker(call) == call.SessionKey ? LatestToken(call) : std::string();
}

// Those booked before tokens were noted with them count as the copies' too.
void SettleCopies(SignedInCall& call) {
    const std::string latest = LatestToken(call);
    const std::string copies = CopiesOf(call.SessionKey);
    const auto isEarlier = [&](const std::string& booker, const std::string& token) {
        return booker == call.SessionKey && token != latest;
    };
    for (CodeLetter& letter : call.Own.CodeLetters) {
        if (!isEarlier(letter.Device, letter.Token)) continue;
        letter.Device = copies;
        letter.Token.clear();
    }

    std::vector<Guesser>& guessers = call.Own.Guessers;
    const auto earlier =
        std::ranges::find_if(guessers, [&](const Guesser& each) { return isEarlier(each.Peer, each.Token); });
    if (earlier == guessers.end()) return;
    // Copied out first, because erasing invalidates the iterator they are read through.
    const int wrongTries = earlier->WrongTries;
    const DateTime nextTry = earlier->NextTry;
    guessers.erase(earlier);
    const auto theirs = std::ranges::find(guessers, copies, &Guesser::Peer);
    if (theirs == guessers.end()) {
        guessers.push_back({copies, wrongTries, nextTry});
        return;
    }
    // Merging never eases the limit: 2 and 3 wrong tries become 5, and the later waiting time
    // holds.
    theirs->WrongTries += wrongTries;
    theirs->NextTry = std::max(theirs->NextTry, nextTry);
}

}  // namespace Zorvala::Backend::EmailAccounts
