#include "Backend/Accounts/Codes.h"

#include <fmt/format.h>

#include <set>

#include "Backend/Accounts/Copies.h"
#include "Backend/Accounts/EmailFields.h"
#include "Backend/Accounts/TakeBacks.h"
#include "Base/Crypto.h"
#include "Base/Text.h"

namespace Zorvala::Backend::EmailAccounts {
namespace {

constexpr int kCodeMinutes = 10;
constexpr int kCodeTries = 5;
constexpr const char* kTooMany = "Too many codes were sent. Please wait a little before asking for another.";
constexpr const char* kTooManyAddresses =
    "Codes were sent to too many different e-mail addresses from your network this hour. Please try again later.";
/// Codes in an hour for one device.
constexpr int kCodesPerDevice = 5;
/// Codes in an hour for a device and the copies of its access tokens together: the device's own count starts again
/// once it has refreshed (see `SettleCopies`), which is not to get it more letters than this however often it does.
constexpr int kCodesPerSignIn = 15;
/// Codes for new addresses in an hour: for the devices that may not take the account back, together; and for those
/// that may, together too, since whoever knows the password may sign in as often as he likes before a move (as many as
/// one device is sent with the copies of its tokens, so that they hold up no device alone).
constexpr int kCodesPerAccount = 10;
constexpr int kCodesOfDevicesThatMayTakeBack = kCodesPerSignIn;
/// Sign-up codes: for one sign-up (which lasts an hour); and to one address from one network address in an hour,
/// sign-up codes, codes for a new address of an account and codes to take an account back there each.
constexpr int kCodesPerSignUp = 5;
constexpr size_t kSignUpCodesPerSender = 5;
/// The senders of sign-up codes remembered, each with an e-mail address: beyond those the oldest goes, so that the
/// records fill neither the memory nor the disk.
constexpr size_t kSignUpSendersKept = 4096;
constexpr size_t kSignUpSendersSwept = 16;
/// The e-mail addresses that one network address has codes sent to within an hour, those to take an account back
/// apart: far fewer than are remembered, so that no sender alone makes the records of its own letters go.
constexpr size_t kAddressesPerSender = 64;
constexpr std::string_view kTakeBackLetter = "to take an account back";

MailedSecret SendCode(Call& call, const std::string& address, const std::string& subject) {
    const std::string code = fmt::format("{:06}", std::stoull(Crypto::RandomToken(7), nullptr, 16) % 1'000'000);

    call.Letters.push_back({address, subject, code});
    return {address, CodeHash(call, address, code), call.Now.AddMinutes(kCodeMinutes)};
}

bool IsSpent(const MailedSecret& code, DateTime now) {
    return now >= code.ExpiresAt || code.WrongTries >= kCodeTries;
}

bool IsOver(const SignUpLetters& letters, DateTime now) {
    return letters.SentAt.empty() || letters.SentAt.back().AddHours(1) <= now;
}

/// Refuses a new e-mail address once the network address has had codes sent to as many as it may within the hour,
/// each address counting once whatever its codes were for. `sender` begins the keys of its records, which go on with
/// the e-mail address and, after a space, what its codes were for.
void RequireRoomForAddress(const Call& call, const std::string& sender, std::string_view address) {
    const auto& records = call.Data.SignUpLetters.Entries();
    std::set<std::string_view> addresses;
    for (auto each = records.lower_bound(sender); each != records.end() && each->first.starts_with(sender); ++each) {
        if (each->first.ends_with(kTakeBackLetter) || IsOver(each->second, call.Now)) continue;
        const std::string_view written = std::string_view(each->first).substr(sender.size());
        if (written.substr(0, written.find(' ')) == address) return;
        addresses.insert(written.substr(0, written.find(' ')));
    }
    Require(addresses.size() < kAddressesPerSender, kTooManyAddresses);
}

/// A network address has a few codes an hour sent to one e-mail address, whatever sign-ups, devices or accounts it
/// asks them for, so that a stranger's letters do not drown those of the address's owner. Sign-up codes, codes for an
/// account's new address and codes to take an account back each have a budget of their own, so that neither of the
/// first two, which anyone may ask for, holds up the owner's take-back.
void CountLetterFrom(Call& call, const std::string& address, std::string_view purpose) {
    auto& records = call.Data.SignUpLetters;
    records.SweepSome(kSignUpSendersSwept, [&](const SignUpLetters& each) { return IsOver(each, call.Now); });
    const std::string sender = call.Request.Peer + ' ';
    std::string key = sender + address;
    if (!purpose.empty()) key += fmt::format(" {}", purpose);
    // A take-back goes only to an address that the account moved from, and so cannot be asked for without end; left
    // out of the count, it is not held up by whoever shares the owner's network address.
    if (purpose != kTakeBackLetter) RequireRoomForAddress(call, sender, address);
    if (!records.Find(key) && records.Entries().size() >= kSignUpSendersKept) {
        const auto oldest = std::ranges::min_element(records.Entries(), {}, [](const auto& entry) {
            return entry.second.SentAt.empty() ? DateTime::MinValue() : entry.second.SentAt.back();
        });
        records.Remove(oldest->first);
    }
    std::vector<DateTime>& sent = records.Edit(key).SentAt;
    std::erase_if(sent, [&](DateTime each) { return each.AddHours(1) <= call.Now; });
    Require(sent.size() < kSignUpCodesPerSender, kTooMany);
    sent.push_back(call.Now);
}

/// A device asks for a few codes an hour. Codes for new addresses have a few more for the devices that may not take
/// the account back together and as many for those that may, so that asking for codes without end, the former keep
/// none of the latter from doing so, and neither keeps a device from taking the account back to where it was.
void CountCode(SignedInCall& call, const std::string& address) {
    std::vector<CodeLetter>& letters = call.Own.CodeLetters;
    std::erase_if(letters, [&](const CodeLetter& each) { return each.SentAt.AddHours(1) <= call.Now; });
    const bool mayTakeBack = MayTakeBack(call);
    const bool takesBack = TakesBackTo(call, address);
    const auto own = std::ranges::count(letters, Asker(call), &CodeLetter::Device);
    const auto ofSignIn = std::ranges::count_if(letters, [&](const CodeLetter& each) {
        return each.Device == call.SessionKey || each.Device == CopiesOf(call.SessionKey);
    });
    const auto ofKind = std::ranges::count_if(
        letters, [&](const CodeLetter& each) { return each.MayTakeBack == mayTakeBack && !each.TakesBack; });
    const int ofKindKept = mayTakeBack ? kCodesOfDevicesThatMayTakeBack : kCodesPerAccount;
    Require(own < kCodesPerDevice && ofSignIn < kCodesPerSignIn && (takesBack || ofKind < ofKindKept), kTooMany);
    // A guest is made in a moment, and whoever knows a password may sign in again and again: one sender could so have
    // codes of his own without end.
    CountLetterFrom(call, address, takesBack ? kTakeBackLetter : "for an account");
    letters.push_back({Asker(call), call.Now, mayTakeBack, DeviceToken(call), takesBack});
}

/// What a code for a new address of the device's account is for.
std::string ChangeSubject(const SignedInCall& call, const std::string& address) {
    if (call.Own.Type != AuthType::Email) return "Your code to bind this address to your Zorvala account";
    if (TakesBackTo(call, address)) return "Your code to take your Zorvala account back to this address";
    return "Your code to move your Zorvala account to this address";
}

}  // namespace

void SendSignUpCode(Call& call, SignUp& signUp) {
    const std::string address = FreeAddress(call);
    Require(signUp.CodesSent < kCodesPerSignUp, kTooMany);
    CountLetterFrom(call, address, {});
    ++signUp.CodesSent;
    std::erase_if(signUp.EarlierCodes, [&](const MailedSecret& each) { return IsSpent(each, call.Now); });
    if (signUp.Code && !IsSpent(*signUp.Code, call.Now)) signUp.EarlierCodes.push_back(*signUp.Code);
    signUp.Code = SendCode(call, address, "Your code to sign up to Zorvala with this address");
}

MailedSecret SendChangeCode(SignedInCall& call) {
    const std::string address = FreeAddress(call);
    CountCode(call, address);
    std::erase_if(call.Own.NewEmails, [&](const MailedSecret& each) { return each.ExpiresAt <= call.Now; });
    MailedSecret code = SendCode(call, address, ChangeSubject(call, address));
    code.Device = Asker(call);
    call.Own.NewEmails.push_back(code);
    return code;
}

std::vector<MailedSecret*> CodesOf(SignUp& signUp) {
    std::vector<MailedSecret*> codes;
    if (signUp.Code) codes.push_back(&*signUp.Code);
    for (MailedSecret& each : signUp.EarlierCodes) codes.push_back(&each);
    return codes;
}

std::vector<MailedSecret*> CodesOf(SignedInCall& call) {
    std::vector<MailedSecret*> codes;
    const std::string asker = Asker(call);
    for (MailedSecret& each : call.Own.NewEmails) {
        if (each.Device == asker) codes.push_back(&each);
    }
    return codes;
}

void ConfirmCode(const Call& call, const std::vector<MailedSecret*>& codes) {
    const std::string address = AddressField(call);
    std::vector<MailedSecret*> sent;
    std::ranges::copy_if(codes, std::back_inserter(sent),
                         [&](const MailedSecret* each) { return each->Email == address; });
    Require(!sent.empty(), "No code was sent to that address.", ReasonCode::InvalidEmailCode);
    std::erase_if(sent, [&](const MailedSecret* each) { return IsSpent(*each, call.Now); });
    Require(!sent.empty(), "The code has expired. Please ask for a new one.", ReasonCode::CodeExpired);

    const std::string hash = CodeHash(call, address, Trim(call.Field("code")));
    const auto given =
        std::ranges::find_if(sent, [&](const MailedSecret* each) { return Crypto::SecretsEqual(hash, each->Hash); });
    if (given == sent.end()) {
        for (MailedSecret* each : sent) ++each->WrongTries;
        throw CountedRefusal("Invalid verification code", ReasonCode::InvalidEmailCode);
    }
    (*given)->Confirmed = true;
}

bool IsConfirmed(const std::vector<MailedSecret*>& codes, const std::string& address) {
    return std::ranges::any_of(codes,
                               [&](const MailedSecret* each) { return each->Confirmed && each->Email == address; });
}

void ForgetCodes(SignedInCall& call) {
    std::erase_if(call.Own.NewEmails, [&](const MailedSecret& each) { return each.Device == Asker(call); });
}

}  // namespace Zorvala::Backend::EmailAccounts
