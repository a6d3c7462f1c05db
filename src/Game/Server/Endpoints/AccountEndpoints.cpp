/*
 * Sends the calls that sign a player in, register an account, or change its email and password.
 * Calls that answer with a login go through SignIn, except the token refresh, which checks the
 * tokens first; both hand an accepted login to TakeUp before the caller gets the answer. Guest and
 * email sign-up send the stored state token, so one must have been stored before them, as
 * RequestStateTokenAsync does. Passwords leave as digests, and the Google calls take their state
 * token from the caller instead.
 */
#include "Base/Crypto.h"
#include "Base/Text.h"
#include "Engine/Core/World.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Server/APIManager.h"
#include "Game/Server/ApiExchange.h"
#include "Platform/System/System.h"

namespace Zorvala {
namespace {

/// The digest that servers hold: MD5 over the UTF-16 units, each one outside ASCII counted as '?'.
std::string PasswordDigest(std::string_view password) {
    std::string ascii;
    for (const char32_t character : DecodeUtf8(password)) {
        if (character < 0x80) {
            ascii += static_cast<char>(character);
        } else {
            ascii += character > 0xFFFF ? "??" : "?";
        }
    }
    return Crypto::Md5Hex(ascii);
}

// Returns a reference to one of its arguments, so both must outlive its use; the callers copy the
// result into a form at once.
const std::string& DisplayNameOr(const std::string& displayName, const std::string& username) {
    return displayName.empty() ? username : displayName;
}

}  // namespace

Task<LoginResponse> APIManager::SignIn(EndpointOf<LoginResponse> endpoint, const char* caller) {
    auto answer = co_await Send(std::move(endpoint), caller);
    // Awaited before the return, so a caller that sees success finds the login already taken up. A
    // failed answer passes through and TakeUp is not run.
    if (answer.IsOk()) co_await TakeUp(answer.Value);
    co_return answer;
}

Task<ReasonResponse<std::string>> APIManager::RequestStateTokenAsync(AuthType type) {
    const HttpFields form = {{"deviceUid", World::Get<System>().DeviceId()}, {"type", EnumName(type)}};
    auto answer = co_await Send(PrepareForm<Endpoints::RequestStateToken>(form));
    // An accepted answer without a value stores an empty token over the earlier one; a failed
    // answer leaves the earlier one in place.
    if (answer.IsOk()) SetStateToken(answer.Value.value_or(""));
    co_return answer;
}

Task<LoginResponse> APIManager::ValidateAccessTokenAsync(std::string accessToken) {
    return SignIn(PrepareForm<Endpoints::ValidateAccessToken>({{"accessToken", accessToken}}));
}

// Does not use SignIn, which would take up any accepted answer without a look at its tokens.
Task<LoginResponse> APIManager::RefreshAccessTokenAsync(std::string refreshToken) {
    auto answer = co_await Send(PrepareForm<Endpoints::RefreshAccessToken>({{"refreshToken", refreshToken}}));
    // Stored in place of the tokens that it should have brought, an answer without them would lock the player out
    // of an account that was still good, and a guest's for good.
    const auto& login = answer.Value;
    if (answer.IsOk() && login && !login->AccessToken.value_or("").empty() && !login->RefreshToken.value_or("").empty())
        co_await TakeUp(login);
    // The answer goes back unchanged even when it was not taken up, so success here does not prove
    // that new tokens were stored.
    co_return answer;
}

Task<LoginResponse> APIManager::SignupGuestAsync(std::string displayName) {
    const HttpFields form = {{"stateToken", _stateToken}, {"displayName", displayName}};
    return SignIn(PrepareForm<Endpoints::SignupGuest>(form));
}

Task<ReasonResponse<EmailSignUpResponse>> APIManager::SignUpEmail(std::string email) {
    const HttpFields form = {{"stateToken", _stateToken}, {"email", email}};
    return Send(PrepareForm<Endpoints::SignUpEmail>(form));
}

Task<ReasonResponse<>> APIManager::ValidateEmailCode(std::string email, std::string code) {
    const HttpFields form = {{"stateToken", _stateToken}, {"email", email}, {"code", code}};
    return Send(PrepareForm<Endpoints::ValidateEmailCode>(form));
}

Task<ReasonResponse<>> APIManager::BindEmail(std::string email, std::string password, std::string username) {
    const HttpFields form = {{"email", email}, {"pass", PasswordDigest(password)}, {"username", username}};
    auto answer = co_await Send(PrepareForm<Endpoints::BindEmail>(form));
    // The account is already signed in and the answer brings no login, so just the local sign-in
    // type changes, and not before the server has agreed.
    if (answer.IsOk()) AccountManager::Instance().SetAuthType(AuthType::Email);
    co_return answer;
}

Task<LoginResponse> APIManager::RegisterEmail(std::string email, std::string pass, std::string username,
                                              std::string displayName) {
    // An empty display name is replaced by the username: "" with "mira" sends "mira" for both
    // fields.
    const HttpFields form = {{"stateToken", _stateToken},
                             {"email", email},
                             {"pass", PasswordDigest(pass)},
                             {"username", username},
                             {"displayName", DisplayNameOr(displayName, username)}};
    return SignIn(PrepareForm<Endpoints::RegisterEmail>(form));
}

Task<LoginResponse> APIManager::LoginEmail(std::string email, std::string pass) {
    const HttpFields form = {{"email", email}, {"pass", PasswordDigest(pass)}};
    return SignIn(PrepareForm<Endpoints::LoginEmail>(form));
}

Task<ReasonResponse<>> APIManager::ChangeEmailPass(std::string oldPass, std::string newPass) {
    // Both passwords must go through the same digest as at login, or the server could not match
    // the old one nor accept the new one later.
    const HttpFields form = {{"oldPass", PasswordDigest(oldPass)}, {"newPass", PasswordDigest(newPass)}};
    return Send(PrepareForm<Endpoints::ChangeEmailPass>(form));
}

Task<ReasonResponse<>> APIManager::ForgotEmailPass(std::string email) {
    return Send(PrepareForm<Endpoints::ForgotEmailPass>({{"email", email}}));
}

Task<ReasonResponse<std::string>> APIManager::GetEmail() {
    return Send(Prepare<Endpoints::GetEmail>());
}

Task<ReasonResponse<EmailSignUpResponse>> APIManager::ChangeEmail(std::string email) {
    return Send(PrepareForm<Endpoints::ChangeEmail>({{"email", email}}));
}

Task<ReasonResponse<>> APIManager::ValidateNewEmailCode(std::string email, std::string code) {
    const HttpFields form = {{"email", email}, {"code", code}};
    return Send(PrepareForm<Endpoints::ValidateNewEmailCode>(form));
}

Task<ReasonResponse<std::string>> APIManager::GetGoogleAuthUrl(std::string stateToken) {
    return Send(Prepare<Endpoints::GoogleAuthUrl>(stateToken));
}

Task<LoginResponse> APIManager::CheckGoogleAuth(std::string stateToken) {
    return SignIn(Prepare<Endpoints::CheckGoogleAuth>(stateToken));
}

Task<LoginResponse> APIManager::RegisterGoogleAuth(std::string stateToken, std::string username,
                                                   std::string displayName) {
    const HttpFields form = {{"username", username}, {"displayName", DisplayNameOr(displayName, username)}};
    // The state token fills the path, while the names travel in the form.
    return SignIn(PrepareForm<Endpoints::RegisterGoogleAuth>(form, stateToken));
}

}  // namespace Zorvala
