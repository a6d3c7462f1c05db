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
/// How long the letter to an address that the account moved from can bring it back.
constexpr int kComeBackDays = 7;
constexpr size_t kMovedFromKept = 16;
/// Wrong passwords from one address that cost nothing; each further one doubles the wait before the next try.
constexpr int kFreePasswordTries = 5;
constexpr double kMaxPasswordWaitSeconds = 5 * 60;
constexpr double kGuesserDays = 1;
constexpr size_t kGuessersKept = 32;
/// Wrong passwords that cost nothing from all the addresses that never gave the right one, together.
constexpr int kFreeStrangerTries = 20;
constexpr size_t kKnownPeersKept = 8;
constexpr const char* kWait = "Too many wrong passwords. Please wait a little before trying again.";
/// Codes for new addresses in an hour: for one device, and for the devices that may not take the account back.
constexpr int kCodesPerDevice = 5;
constexpr int kCodesPerAccount = 10;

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

/// The request's password stretched with the salt and cost of `storedHash`, to be compared with it.
const std::string& StretchedLike(Call& call, const std::string& digest, const std::string& storedHash) {
    const int iterations = call.Options.PasswordIterations;
    return call.Work.Result<std::string>("like " + digest + " " + storedHash,
                                         [=] { return Crypto::HashPasswordLike(digest, storedHash, iterations); });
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

/// A password to mail; the fixed letters satisfy the password rules of the client's login form.
std::string MailablePassword() {
    return "Zv7!" + Crypto::RandomToken(6);
}

bool CanComeBack(const MailedSecret& movedFrom, DateTime now) {
    return now < movedFrom.ExpiresAt;
}

/// The account that moved from `address` in the last week.
const Account* MovedFrom(const Call& call, const std::string& address) {
    return call.Data.Accounts.FindIf([&](const Account& each) {
        return std::ranges::any_of(each.MovedFrom, [&](const MailedSecret& moved) {
            return moved.Email == address && CanComeBack(moved, call.Now);
        });
    });
}

std::string FreeAddress(const Call& call) {
    const std::string address = AddressField(call);
    Require(!AccountOf(call, address), "Email is already registered", ReasonCode::DuplicateEmail);
    return address;
}

template <class T>
T* PointerTo(std::optional<T>& value) {
    return value ? &*value : nullptr;
}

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

/// Takes the confirmed address, the password and the user name of the request.
void SetCredentials(Call& call, const MailedSecret* pending, Account& account) {
    const std::string address = FreeAddress(call);
    Require(pending && pending->Confirmed && pending->Email == address, "Please verify your email address first.",
            ReasonCode::VerifyEmail);

    account.Username = Registration::FreeUsername(call, account.Uid);
    account.PasswordHash = Stretched(call, DigestField(call, "pass"));
    account.Email = address;
    account.Type = AuthType::Email;
}

/// Who a request of a signed-in device counts for: the device, or for a session made by showing one of its access
/// tokens, or an access token that the device has refreshed away since, all those copies together, which may be
/// someone else's.
std::string Asker(const SignedInCall& call) {
    return call.TokenSession == call.SessionKey && call.IsLatestToken ? call.SessionKey : call.SessionKey + " copies";
}

/// Signs out the account's other devices. Binding the address of a guest needs no password, so a stolen access token
/// is enough for it: a device that signed in since then cannot sign out those that were signed in before.
void SignOutOthers(Call& call, const Account& account, const std::string& keptSession) {
    const Session* kept = keptSession.empty() ? nullptr : call.Data.Sessions.Find(keptSession);
    const DateTime signedInAt = kept ? kept->SignedInAt : call.Now;
    const std::optional<DateTime>& moved = account.AddressChangedAt;
    Sessions::CloseOthers(call, account.Uid, keptSession,
                          moved && *moved <= signedInAt ? *moved : DateTime::MinValue());
}

/// Whether the session was signed in before the address last moved.
bool SignedInBeforeMove(const Call& call, const Account& account, const std::string& sessionKey) {
    const Session* session = call.Data.Sessions.Find(sessionKey);
    return session && account.AddressChangedAt && session->SignedInAt < *account.AddressChangedAt;
}

/// A device signed in before the address last moved that moves it again takes the account back: the devices signed in
/// since are signed out, a password set since gives way to the one that the device knew, and what was handed out to
/// the device before ends but its refresh token, which no copy of an access token carries.
void TakeBack(SignedInCall& call) {
    if (!SignedInBeforeMove(call, call.Own, call.SessionKey)) return;
    Sessions::CloseOthers(call, call.Own.Uid, call.SessionKey, *call.Own.AddressChangedAt);
    if (call.Own.PasswordHashBeforeMove) call.Own.PasswordHash = *call.Own.PasswordHashBeforeMove;
    Sessions::EndAccessTokens(call);
}

/// The password that a move of the address asks for: the account's, or for a device that may take the account back,
/// the one that it knew. Empty when there was none (a guest's), or when the account has none.
const std::string& PasswordToMove(const SignedInCall& call) {
    const std::optional<std::string>& known = call.Own.PasswordHashBeforeMove;
    return SignedInBeforeMove(call, call.Own, call.SessionKey) && known ? *known : call.Own.PasswordHash;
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
    const bool mayTakeBack = SignedInBeforeMove(call, call.Own, call.SessionKey);
    const auto own = std::ranges::count(letters, Asker(call), &CodeLetter::Device);
    const auto others = std::ranges::count(letters, false, &CodeLetter::MayTakeBack);
    Require(own < kCodesPerDevice && (mayTakeBack || others < kCodesPerAccount),
            "Too many codes were sent. Please wait a little before asking for another.");
    letters.push_back({Asker(call), call.Now, mayTakeBack});
}

/// Tells the old address of a move and leaves it a way back for a week, since whoever moved the address may know the
/// password and hold a device of their own. A take-back leaves none to the address that it takes the account from,
/// and forgets the ways back of the moves that it undoes.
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

/// Moves the account to the address of the device's confirmed code, and tells the old address.
void Move(SignedInCall& call) {
    const std::optional<DateTime> takesBackFrom =
        SignedInBeforeMove(call, call.Own, call.SessionKey) ? call.Own.AddressChangedAt : std::nullopt;
    TakeBack(call);
    const std::string oldAddress = std::exchange(call.Own.Email, FreeAddress(call));
    ForgetCode(call);
    call.Own.NewPassword.reset();
    // A device signed in since the last move, moving it again, would otherwise count as signed in before the move:
    // whoever moved the address could sign in where it went and move it once more, and keep the account with the
    // password they set. So the devices signed in before the last move keep their standing as long as one is left.
    const std::optional<DateTime>& moved = call.Own.AddressChangedAt;
    const bool keepsStanding = moved && !SignedInBeforeMove(call, call.Own, call.SessionKey) &&
                               Sessions::AnySignedInBefore(call, call.Own.Uid, *moved);
    if (!keepsStanding) {
        call.Own.AddressChangedAt = call.Now;
        call.Own.PasswordHashBeforeMove = call.Own.PasswordHash;
    }
    TellOldAddress(call, oldAddress, takesBackFrom);
}

/// A reset takes effect when its password is first used, and then signs the other devices out. Its hash has the salt
/// of the account's password, so that `stretched` serves for both.
bool RedeemNewPassword(Call& call, Account& account, const std::string& stretched, const std::string& keptSession) {
    const std::optional<MailedSecret>& mailed = account.NewPassword;
    if (!mailed || mailed->ExpiresAt <= call.Now || !Crypto::SecretsEqual(stretched, mailed->Hash)) return false;

    account.PasswordHash = mailed->Hash;
    account.NewPassword.reset();
    SignOutOthers(call, account, keptSession);
    return true;
}

bool IsForgotten(const Guesser& guesser, DateTime now) {
    return guesser.NextTry.AddDays(kGuesserDays) <= now;
}

/// Each wrong password beyond the free ones doubles the wait before the next try.
void CountWrong(Guesser& guesser, int freeTries, DateTime now) {
    const int beyondFree = ++guesser.WrongTries - freeTries;
    const double wait = beyondFree < 0 ? 0 : std::min(std::ldexp(1.0, beyondFree), kMaxPasswordWaitSeconds);
    guesser.NextTry = now.AddSeconds(wait);
}

void Remember(Account& account, const std::string& peer) {
    std::erase(account.KnownPeers, peer);
    account.KnownPeers.insert(account.KnownPeers.begin(), peer);
    if (account.KnownPeers.size() > kKnownPeersKept) account.KnownPeers.pop_back();
}

/// Slows down whoever sends wrong passwords for the account from the request's address, and, together, all the
/// addresses that never gave the right one. A signed-in device and the addresses where the owner signed in before are
/// not held up by the others. A signed-in device is slowed down by its own wrong passwords wherever they come from,
/// so that an access token copied off it does not guess faster from many addresses. A password mailed by a reset
/// serves only where `takesMailed`; the password checked is the account's unless `expected` names another.
void RequirePassword(Call& call, Account& account, const std::string& digest, const char* message,
                     const SignedInCall* device = nullptr, bool takesMailed = true,
                     const std::string* expected = nullptr) {
    const std::string& peer = call.Request.Peer;
    const std::string keptSession = device ? device->SessionKey : std::string();
    const std::string sender = device ? Asker(*device) : peer;
    std::vector<Guesser>& guessers = account.Guessers;
    std::erase_if(guessers, [&](const Guesser& each) { return IsForgotten(each, call.Now); });
    if (IsForgotten(account.Strangers, call.Now)) account.Strangers = {};
    auto guesser = std::ranges::find(guessers, sender, &Guesser::Peer);
    const bool isStranger =
        keptSession.empty() && std::ranges::find(account.KnownPeers, peer) == account.KnownPeers.end();
    Require(guesser == guessers.end() || guesser->NextTry <= call.Now, kWait, ReasonCode::BadAuth);
    Require(!isStranger || account.Strangers.NextTry <= call.Now, kWait, ReasonCode::BadAuth);

    // An account without a password, such as a bound guest's that was taken back, can still take a mailed one.
    const std::string& password = expected ? *expected : account.PasswordHash;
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
        guesser = guessers.insert(guessers.end(), {sender});
    }
    CountWrong(*guesser, kFreePasswordTries, call.Now);
    if (isStranger) CountWrong(account.Strangers, kFreeStrangerTries, call.Now);
    throw CountedRefusal(message, ReasonCode::BadAuth);
}

// The password of the letter sent to an address that the account moved from brings it back there, as its only password:
// every device is signed out, and the moves made since are forgotten, while those before can still bring it back to
// where it was before them.
UserLoginResponse ComeBack(Call& call, const Account& found, const std::string& address, const std::string& digest) {
    Account& account = call.Data.Accounts.Edit(found.Uid);
    Require(account.MovedFromTries.NextTry <= call.Now, kWait, ReasonCode::BadAuth);
    const auto moved = std::ranges::find_if(account.MovedFrom, [&](const MailedSecret& each) {
        return each.Email == address && CanComeBack(each, call.Now);
    });
    if (!Crypto::SecretsEqual(CodeHash(call, address, digest), moved->Hash)) {
        // As long as the check of a password, as for an address without an account.
        Stretched(call, digest);
        CountWrong(account.MovedFromTries, kFreePasswordTries, call.Now);
        throw CountedRefusal("Wrong email or password.", ReasonCode::BadAuth);
    }
    account.PasswordHash = Stretched(call, digest);
    account.MovedFrom.erase(moved, account.MovedFrom.end());
    account.MovedFromTries = {};
    account.Email = address;
    account.NewEmails.clear();
    account.NewPassword.reset();
    account.AddressChangedAt.reset();
    account.PasswordHashBeforeMove.reset();
    Sessions::CloseOthers(call, account.Uid, {});
    Remember(account, call.Request.Peer);
    return Sessions::Open(call, account.Uid);
}

}  // namespace

EmailSignUpResponse StartSignUp(Call& call) {
    std::optional<MailedSecret>& pending = Registration::Pending(call, call.Field("stateToken"), AuthType::Email).Code;
    pending = SendCode(call);
    return {pending->ExpiresAt};
}

void ConfirmSignUp(Call& call) {
    ConfirmCode(call, PointerTo(Registration::Pending(call, call.Field("stateToken"), AuthType::Email).Code));
}

UserLoginResponse Register(Call& call) {
    const std::string stateToken = call.Field("stateToken");
    Account account;
    SetCredentials(call, PointerTo(Registration::Pending(call, stateToken, AuthType::Email).Code), account);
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
        if (const Account* moved = MovedFrom(call, address)) return ComeBack(call, *moved, address, digest);
        // A hash as long as the check of a password, so that the time of the answer does not tell which addresses
        // have accounts.
        Stretched(call, digest);
        throw Refusal(kWrong, ReasonCode::BadAuth);
    }
    RequirePassword(call, call.Data.Accounts.Edit(account->Uid), digest, kWrong);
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

// Each device has a code of its own, so that codes that others ask for do not take its place.
EmailSignUpResponse StartChange(SignedInCall& call) {
    MailedSecret code = SendCode(call);
    CountCode(call);
    ForgetCode(call);
    std::erase_if(call.Own.NewEmails, [&](const MailedSecret& each) { return each.ExpiresAt <= call.Now; });
    code.Device = Asker(call);
    call.Own.NewEmails.push_back(code);
    return {code.ExpiresAt};
}

// An access token is enough to confirm a code, so a move that would take an account from the password's holder waits
// for that password, which binding's last step carries.
void ConfirmChange(SignedInCall& call) {
    ConfirmCode(call, CodeOf(call));
    if (call.Own.Type == AuthType::Email && PasswordToMove(call).empty()) Move(call);
}

void Bind(SignedInCall& call) {
    if (call.Own.Type == AuthType::Email) {
        // The user name stays: only the address moves.
        const MailedSecret* code = CodeOf(call);
        Require(code && code->Confirmed && code->Email == FreeAddress(call), "Please verify your email address first.",
                ReasonCode::VerifyEmail);
        const std::string expected = PasswordToMove(call);
        RequirePassword(call, call.Own, DigestField(call, "pass"), "The password is wrong.", &call, false, &expected);
        Move(call);
        return;
    }
    const std::string passwordBefore = call.Own.PasswordHash;
    SetCredentials(call, CodeOf(call), call.Own);
    ForgetCode(call);
    call.Own.AddressChangedAt = call.Now;
    call.Own.PasswordHashBeforeMove = passwordBefore;
}

}  // namespace Zorvala::Backend::EmailAccounts
