/*
 * Reads the address and password digest that an e-mail request carries, and turns passwords and
 * codes into the hashes that are kept or compared. FreeAddress builds on AddressField's checks
 * before it looks for an account that already has the address. The slow hashes go through
 * `call.Work` under a key naming their input, while CodeHash is computed on the spot.
 */
#include "Backend/Accounts/EmailFields.h"

#include "Backend/Accounts/Copies.h"
#include "Base/Crypto.h"
#include "Base/Text.h"
#include "Schema/FormRules.h"

namespace Zorvala::Backend::EmailAccounts {
namespace {

constexpr size_t kMaxAddressLength = 254;
constexpr size_t kDigestLength = 32;

}  // namespace

std::string AddressField(const Call& call) {
    // Lowered before the lookup because AccountOf compares exactly: an address typed with capitals
    // still finds its account.
    const std::string address = ToLower(call.Field("email"));
    const bool isPrintable = std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
    Require(address.size() <= kMaxAddressLength && isPrintable && FormRules::IsEmailAddress(address),
            "Email format is invalid.");
    return address;
}

std::string FreeAddress(const Call& call) {
    const std::string address = AddressField(call);
    Require(!AccountOf(call, address), "Email is already registered", ReasonCode::DuplicateEmail);
    return address;
}

std::string DigestField(const Call& call, std::string_view name) {
    const std::string digest = call.Field(name);
    Require(digest.size() == kDigestLength, "The password was not sent as a digest.");
    return digest;
}

const Account* AccountOf(const Call& call, const std::string& address) {
    return call.Data.Accounts.FindIf([&](const Account& each) { return each.Email == address; });
}

std::string Stretched(Call& call, const std::string& digest) {
    const int iterations = call.Options.PasswordIterations;
    return call.Work.Result<std::string>("hash " + digest, [=] { return Crypto::HashPassword(digest, iterations); });
}

const std::string& StretchedLike(Call& call, const std::string& digest, const std::string& storedHash) {
    const int iterations = call.Options.PasswordIterations;
    // The key holds `storedHash` too, since one digest gives different results under different
    // salts.
    return call.Work.Result<std::string>("like " + digest + " " + storedHash,
                                         [=] { return Crypto::HashPasswordLike(digest, storedHash, iterations); });
}

std::string CodeHash(const Call& call, const std::string& address, const std::string& code) {
    return Crypto::HmacSha256Hex(call.Options.SecretKey, address + '\n' + code);
}

std::string MailablePassword() {
    return "Zv7!" + Crypto::RandomToken(6);
}

std::string Asker(const SignedInCall& call) {
    // Both must hold: even the latest token of a session made by showing an access token counts as
    // a copy's, and so does an outdated token of the device's own session.
    return call.TokenSession == call.SessionKey && call.IsLatestToken ? call.SessionKey : CopiesOf(call.SessionKey);
}

}  // namespace Zorvala::Backend::EmailAccounts
