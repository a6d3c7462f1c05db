#include "Backend/Accounts/EmailAccounts.h"

#include <fmt/format.h>

#include <cmath>

#include "Backend/Accounts/Registration.h"
#include "Backend/Accounts/Sessions.h"
#include "Base/Crypto.h"
#include "Base/Text.h"

namespace Zorvala::Backend::EmailAccounts {
namespace {

constexpr size_t kMaxAddressLength = 254;
constexpr size_t kDigestLength = 32;
constexpr int kCodeMinutes = 10;
constexpr int kCodeTries = 5;
constexpr int kNewPasswordMinutes = 60;
constexpr size_t kNewPasswordsPerHour = 3;
/// Wrong passwords from one address that cost nothing; each further one doubles the wait before the next try.
constexpr int kFreePasswordTries = 5;
constexpr double kMaxPasswordWaitSeconds = 5 * 60;
constexpr double kGuesserDays = 1;
constexpr size_t kGuessersKept = 32;

/// A new password and the hash to keep of it.
struct NewPassword {
    std::string Password;
    std::string Hash;
};

std::string AddressField(const Call& call) {
    const std::string address = ToLower(call.Field("email"));
    const std::vector<std::string> sides = Split(address, '@');
    const bool isPrintable = std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
    Require(address.size() <= kMaxAddressLength && isPrintable && sides.size() == 2 && !sides[0].empty() &&
                Contains(sides[1], "."),
            "Email format is invalid.");
    return address;
}

/// The slow hashes are made outside the lock that every request waits for.
std::string Stretched(Call& call, const std::string& digest) {
    const int iterations = call.Options.PasswordIterations;
    return call.Work.Result<std::string>("hash " + digest, [=] { return Crypto::HashPassword(digest, iterations); });
}

bool Fits(Call& call, const std::string& digest, const std::string& storedHash) {
    return call.Work.Result<bool>("verify " + digest + " " + storedHash,
                                  [=] { return Crypto::VerifyPassword(digest, storedHash); });
}

std::string CodeHash(const Call& call, const std::string& address, const std::string& code) {
    return Crypto::HmacSha256Hex(call.Options.SecretKey, address + '\n' + code);
}

std::string DigestField(const Call& call, std::string_view name) {
    const std::string digest = call.Field(name);
    Require(digest.size() == kDigestLength, "The password was not sent as a digest.");
    return digest;
}

const Account* AccountOf(const Call& call, const std::string& address) {
    return call.Data.Accounts.FindIf([&](const Account& each) { return each.Email == address; });
}

std::string FreeAddress(const Call& call) {
    const std::string address = AddressField(call);
    Require(!AccountOf(call, address), "Email is already registered", ReasonCode::DuplicateEmail);
    return address;
}

EmailSignUpResponse SendCode(Call& call, std::optional<MailedSecret>& pending) {
    const std::string address = FreeAddress(call);
    const std::string code = fmt::format("{:06}", std::stoull(Crypto::RandomToken(7), nullptr, 16) % 1'000'000);

    pending = MailedSecret{address, CodeHash(call, address, code), call.Now.AddMinutes(kCodeMinutes)};
    call.Letters.push_back({address, "Your Zorvala validation code", code});
    return {pending->ExpiresAt};
}

void ConfirmCode(const Call& call, std::optional<MailedSecret>& pending) {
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

/// Takes the confirmed address, the password and the user name of the request.
void SetCredentials(Call& call, const std::optional<MailedSecret>& pending, Account& account) {
    const std::string address = FreeAddress(call);
    Require(pending && pending->Confirmed && pending->Email == address, "Please verify your email address first.",
            ReasonCode::VerifyEmail);

    account.Username = Registration::FreeUsername(call, account.Uid);
    account.PasswordHash = Stretched(call, DigestField(call, "pass"));
    account.Email = address;
    account.Type = AuthType::Email;
}

/// A reset takes effect when its password is first used, and then signs every device out.
bool RedeemNewPassword(Call& call, Account& account, const std::string& digest, const std::string& keptSession) {
    const std::optional<MailedSecret>& mailed = account.NewPassword;
    if (!mailed || mailed->ExpiresAt <= call.Now || !Fits(call, digest, mailed->Hash)) return false;

    account.PasswordHash = mailed->Hash;
    account.NewPassword.reset();
    Sessions::CloseOthers(call, account.Uid, keptSession);
    return true;
}

/// Slows down whoever sends wrong passwords for the account from the request's address, and nobody else.
void RequirePassword(Call& call, Account& account, const std::string& digest, const char* message,
                     const std::string& keptSession = {}) {
    std::vector<Guesser>& guessers = account.Guessers;
    std::erase_if(guessers, [&](const Guesser& each) { return each.NextTry.AddDays(kGuesserDays) <= call.Now; });
    auto guesser = std::ranges::find(guessers, call.Request.Peer, &Guesser::Peer);
    Require(guesser == guessers.end() || guesser->NextTry <= call.Now,
            "Too many wrong passwords. Please wait a little before trying again.", ReasonCode::BadAuth);

    if (Fits(call, digest, account.PasswordHash) || RedeemNewPassword(call, account, digest, keptSession)) {
        if (guesser != guessers.end()) guessers.erase(guesser);
        return;
    }
    if (guesser == guessers.end()) {
        if (guessers.size() >= kGuessersKept) guessers.erase(guessers.begin());
        guesser = guessers.insert(guessers.end(), {call.Request.Peer});
    }
    const int beyondFree = ++guesser->WrongTries - kFreePasswordTries;
    const double wait = beyondFree < 0 ? 0 : std::min(std::ldexp(1.0, beyondFree), kMaxPasswordWaitSeconds);
    guesser->NextTry = call.Now.AddSeconds(wait);
    throw CountedRefusal(message, ReasonCode::BadAuth);
}

}  // namespace

EmailSignUpResponse StartSignUp(Call& call) {
    return SendCode(call, Registration::Pending(call, call.Field("stateToken"), AuthType::Email).Code);
}

void ConfirmSignUp(Call& call) {
    ConfirmCode(call, Registration::Pending(call, call.Field("stateToken"), AuthType::Email).Code);
}

UserLoginResponse Register(Call& call) {
    const std::string stateToken = call.Field("stateToken");
    Account account;
    SetCredentials(call, Registration::Pending(call, stateToken, AuthType::Email).Code, account);
    Registration::Finish(call, stateToken);
    return Registration::Create(call, account, call.Field("displayName"));
}

UserLoginResponse LogIn(Call& call) {
    constexpr const char* kWrong = "Wrong email or password.";
    const Account* account = AccountOf(call, AddressField(call));
    Require(account, kWrong, ReasonCode::BadAuth);
    RequirePassword(call, call.Data.Accounts.Edit(account->Uid), DigestField(call, "pass"), kWrong);
    return Sessions::Open(call, account->Uid);
}

void ResetPassword(Call& call) {
    const Account* found = AccountOf(call, AddressField(call));
    if (!found) return;
    Account& account = call.Data.Accounts.Edit(found->Uid);
    std::erase_if(account.ResetLetters, [&](DateTime sent) { return sent.AddHours(1) <= call.Now; });
    if (account.ResetLetters.size() >= kNewPasswordsPerHour) return;

    const int iterations = call.Options.PasswordIterations;
    const NewPassword& mailed = call.Work.Result<NewPassword>("new password", [iterations] {
        // The fixed letters satisfy the password rules of the client's login form.
        const std::string password = "Zv7!" + Crypto::RandomToken(6);
        return NewPassword{password, Crypto::HashPassword(Crypto::Md5Hex(password), iterations)};
    });
    account.ResetLetters.push_back(call.Now);
    account.NewPassword = MailedSecret{account.Email, mailed.Hash, call.Now.AddMinutes(kNewPasswordMinutes)};
    call.Letters.push_back({account.Email, "Your new Zorvala password, to be used within the hour", mailed.Password});
}

void ChangePassword(SignedInCall& call) {
    Require(call.Own.Type == AuthType::Email, "This account has no password.");
    const std::string newDigest = DigestField(call, "newPass");
    RequirePassword(call, call.Own, DigestField(call, "oldPass"), "The current password is wrong.", call.SessionKey);

    call.Own.PasswordHash = Stretched(call, newDigest);
    call.Own.NewPassword.reset();
    Sessions::CloseOthers(call, call.Own.Uid, call.SessionKey);
}

std::string Address(SignedInCall& call) {
    return call.Own.Email;
}

EmailSignUpResponse StartChange(SignedInCall& call) {
    return SendCode(call, call.Own.NewEmail);
}

void ConfirmChange(SignedInCall& call) {
    ConfirmCode(call, call.Own.NewEmail);
    if (call.Own.Type != AuthType::Email) return;

    call.Own.Email = FreeAddress(call);
    call.Own.NewEmail.reset();
    call.Own.NewPassword.reset();
}

void Bind(SignedInCall& call) {
    Require(call.Own.Type != AuthType::Email, "This account has an email address already.");
    SetCredentials(call, call.Own.NewEmail, call.Own);
    call.Own.NewEmail.reset();
}

}  // namespace Zorvala::Backend::EmailAccounts
