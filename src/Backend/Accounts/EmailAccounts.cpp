#include "Backend/Accounts/EmailAccounts.h"

#include "Backend/Accounts/Codes.h"
#include "Backend/Accounts/EmailFields.h"
#include "Backend/Accounts/Moves.h"
#include "Backend/Accounts/Passwords.h"
#include "Backend/Accounts/Registration.h"
#include "Backend/Accounts/Sessions.h"
#include "Backend/Accounts/TakeBacks.h"
#include "Backend/Accounts/WaysBack.h"
#include "Base/Crypto.h"

namespace Zorvala::Backend::EmailAccounts {
namespace {

constexpr int kNewPasswordMinutes = 60;
constexpr size_t kNewPasswordsPerHour = 3;

/// A new password and the hash to keep of it.
struct NewPassword {
    std::string Password;
    std::string Hash;
};

/// Takes the confirmed address, the password and the user name of the request.
void SetCredentials(Call& call, const std::vector<MailedSecret*>& codes, Account& account) {
    const std::string address = FreeAddress(call);
    Require(IsConfirmed(codes, address), "Please verify your email address first.", ReasonCode::VerifyEmail);

    account.Username = Registration::FreeUsername(call, account.Uid);
    account.PasswordHash = Stretched(call, DigestField(call, "pass"));
    account.Email = address;
    account.Type = AuthType::Email;
}

}  // namespace

EmailSignUpResponse StartSignUp(Call& call) {
    SignUp& signUp = Registration::Pending(call, call.Field("stateToken"), AuthType::Email);
    SendSignUpCode(call, signUp);
    return {signUp.Code->ExpiresAt};
}

void ConfirmSignUp(Call& call) {
    ConfirmCode(call, CodesOf(Registration::Pending(call, call.Field("stateToken"), AuthType::Email)));
}

UserLoginResponse Register(Call& call) {
    const std::string stateToken = call.Field("stateToken");
    Account account;
    SetCredentials(call, CodesOf(Registration::Pending(call, stateToken, AuthType::Email)), account);
    Registration::Finish(call, stateToken);
    Remember(account, call.Request.Peer);
    return Registration::Create(call, account, call.Field("displayName"));
}

UserLoginResponse LogIn(Call& call) {
    constexpr const char* kWrong = "Wrong email or password.";
    const std::string address = AddressField(call);
    const Account* account = AccountOf(call, address);
    const std::string digest = DigestField(call, "pass");
    if (!account) {
        if (IsMovedFrom(call, address)) return ComeBack(call, address, digest);
        // A hash as long as the check of a password, so that the time of the answer does not tell which addresses
        // have accounts.
        Stretched(call, digest);
        throw Refusal(kWrong, ReasonCode::BadAuth);
    }
    Account& found = call.Data.Accounts.Edit(account->Uid);
    RequirePassword(call, found, digest, kWrong);
    found.SignedInSinceMove = true;
    return Sessions::Open(call, account->Uid);
}

void ResetPassword(Call& call) {
    const Account* found = AccountOf(call, AddressField(call));
    // Made for an unknown address too, so that the time of the answer does not tell which addresses have accounts.
    const std::string storedHash = found ? found->PasswordHash : std::string();
    const int iterations = call.Options.PasswordIterations;
    const NewPassword& mailed = call.Work.Result<NewPassword>("new password " + storedHash, [=] {
        const std::string password = MailablePassword();
        return NewPassword{password, Crypto::HashPasswordLike(Crypto::Md5Hex(password), storedHash, iterations)};
    });
    if (!found) return;
    Account& account = call.Data.Accounts.Edit(found->Uid);
    std::erase_if(account.ResetLetters, [&](DateTime sent) { return sent.AddHours(1) <= call.Now; });
    if (account.ResetLetters.size() >= kNewPasswordsPerHour) return;

    account.ResetLetters.push_back(call.Now);
    account.NewPassword = MailedSecret{account.Email, mailed.Hash, call.Now.AddMinutes(kNewPasswordMinutes)};
    call.Letters.push_back({account.Email, "Your new Zorvala password, to be used within the hour", mailed.Password});
}

// A device signed in before the address last moved may be a copied access token that moved it. A password mailed to
// that address proves only the address, so it does not stand in for the account's password there (unless the account
// has none); and a password changed there holds after a take-back only when it was changed from the one that such
// devices knew, or was the first (the devices that a take-back leaves signed in are the owner's).
void ChangePassword(SignedInCall& call) {
    Require(call.Own.Type == AuthType::Email, "This account has no password.");
    const std::string newDigest = DigestField(call, "newPass");
    const bool signedInBeforeMove = SignedInBeforeMove(call, call.Own, call.SessionKey);
    const bool knownBeforeMove = signedInBeforeMove && call.Own.PasswordHash == call.Own.PasswordHashBeforeMove;
    RequirePassword(call, call.Own, DigestField(call, "oldPass"), "The current password is wrong.", &call,
                    !signedInBeforeMove || call.Own.PasswordHash.empty());

    call.Own.PasswordHash = Stretched(call, newDigest);
    if (knownBeforeMove) call.Own.PasswordHashBeforeMove = call.Own.PasswordHash;
    call.Own.NewPassword.reset();
    SignOutOthers(call, call.Own, call.SessionKey);
    // The device goes on with its refresh token; a copy of the access token that it holds now stops working.
    Sessions::EndAccessTokens(call);
}

std::string Address(SignedInCall& call) {
    return call.Own.Email;
}

// Each device has codes of its own, so that codes that others ask for do not take their place.
EmailSignUpResponse StartChange(SignedInCall& call) {
    return {SendChangeCode(call).ExpiresAt};
}

// An access token is enough to confirm a code, so a move that would take an account from the password's holder waits
// for that password, which binding's last step carries.
void ConfirmChange(SignedInCall& call) {
    ConfirmCode(call, CodesOf(call));
    if (call.Own.Type == AuthType::Email && PasswordToMove(call).empty()) Move(call);
}

void Bind(SignedInCall& call) {
    if (call.Own.Type == AuthType::Email) {
        // The user name stays: only the address moves.
        Require(IsConfirmed(CodesOf(call), FreeAddress(call)), "Please verify your email address first.",
                ReasonCode::VerifyEmail);
        const std::string expected = PasswordToMove(call);
        RequirePassword(call, call.Own, DigestField(call, "pass"), "The password is wrong.", &call, false, &expected);
        Move(call);
        return;
    }
    const std::string passwordBefore = call.Own.PasswordHash;
    SetCredentials(call, CodesOf(call), call.Own);
    ForgetCodes(call);
    call.Own.AddressChangedAt = call.Now;
    call.Own.PasswordHashBeforeMove = passwordBefore;
    call.Own.AddressesBeforeMove.emplace();
    call.Own.SignedInSinceMove = false;
}

}  // namespace Zorvala::Backend::EmailAccounts
