#include "Backend/Accounts/Codes.h"

#include <fmt/format.h>

#include "Backend/Accounts/EmailFields.h"
#include "Backend/Accounts/TakeBacks.h"
#include "Base/Crypto.h"
#include "Base/Text.h"

namespace Zorvala::Backend::EmailAccounts {
namespace {

constexpr int kCodeMinutes = 10;
constexpr int kCodeTries = 5;
/// Codes for new addresses in an hour: for one device, and for the devices that may not take the account back.
constexpr int kCodesPerDevice = 5;
constexpr int kCodesPerAccount = 10;

}  // namespace

MailedSecret SendCode(Call& call) {
    const std::string address = FreeAddress(call);
    const std::string code = fmt::format("{:06}", std::stoull(Crypto::RandomToken(7), nullptr, 16) % 1'000'000);

    call.Letters.push_back({address, "Your Zorvala validation code", code});
    return {address, CodeHash(call, address, code), call.Now.AddMinutes(kCodeMinutes)};
}

void ConfirmCode(const Call& call, MailedSecret* pending) {
    const std::string address = AddressField(call);
    Require(pending && pending->Email == address, "No code was sent to that address.", ReasonCode::InvalidEmailCode);
    Require(call.Now < pending->ExpiresAt && pending->WrongTries < kCodeTries,
            "The code has expired. Please ask for a new one.", ReasonCode::CodeExpired);

    if (!Crypto::SecretsEqual(CodeHash(call, address, Trim(call.Field("code"))), pending->Hash)) {
        ++pending->WrongTries;
        throw CountedRefusal("Invalid verification code", ReasonCode::InvalidEmailCode);
    }
    pending->Confirmed = true;
}

MailedSecret* CodeOf(SignedInCall& call) {
    const auto found = std::ranges::find(call.Own.NewEmails, Asker(call), &MailedSecret::Device);
    return found == call.Own.NewEmails.end() ? nullptr : &*found;
}

void ForgetCode(SignedInCall& call) {
    std::erase_if(call.Own.NewEmails, [&](const MailedSecret& each) { return each.Device == Asker(call); });
}

/// A device asks for a few codes an hour, and the devices that may not take the account back together for a few more,
/// so that asking for codes without end, none of them keeps one that may from doing so.
void CountCode(SignedInCall& call) {
    std::vector<CodeLetter>& letters = call.Own.CodeLetters;
    std::erase_if(letters, [&](const CodeLetter& each) { return each.SentAt.AddHours(1) <= call.Now; });
    const bool mayTakeBack = MayTakeBack(call);
    const auto own = std::ranges::count(letters, Asker(call), &CodeLetter::Device);
    const auto others = std::ranges::count(letters, false, &CodeLetter::MayTakeBack);
    Require(own < kCodesPerDevice && (mayTakeBack || others < kCodesPerAccount),
            "Too many codes were sent. Please wait a little before asking for another.");
    letters.push_back({Asker(call), call.Now, mayTakeBack});
}

}  // namespace Zorvala::Backend::EmailAccounts
