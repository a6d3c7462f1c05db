#include "Game/Modules/Account/NetworkLogin.h"

#include "Base/Format.h"
#include "Base/Log.h"
#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/Answered.h"
#include "Platform/System/System.h"
#include "Platform/Window/Display.h"

// The sign-in without forms: validation, the stored session, guests and the browser.
namespace Zorvala {
namespace {

/// A request that got no answer has no message either. This is for the console: the dialogues show the server's
/// message as it came, empty or not.
std::string OrNoAnswer(const std::string& message) {
    return message.empty() ? "Unable to reach the server. Please try again." : message;
}

/// The dialogue only says that validation failed; whoever started the game from a terminal learns which server
/// refused it and why, since a wrong address or client id is the usual cause.
void ReportRefusal(const std::string& message) {
    Log::Warning(Format("The server at {0} did not let this client in: {1}", MainApp::AppConfig()->GatewayURL,
                        OrNoAnswer(message)));
}

/// Whether the account server has turned the stored session down for good, so that only a new sign-in helps.
bool IsRefusal(ReasonCode reason) {
    return reason == ReasonCode::BadAuth || reason == ReasonCode::TokenExpired || reason == ReasonCode::Ban;
}

}  // namespace

ZORVALA_COMPONENT(NetworkLogin);

void NetworkLogin::DeclareFields(Fields& fields) {
    fields.Required("avatarSprite", AvatarSprite);
    fields.Required("passwordSprite", PasswordSprite);
    fields.Required("emailSprite", EmailSprite);
}

void NetworkLogin::OnCreate() {
    if (Display* display = World::Find<Display>()) display->FocusChanged.Add(this, &NetworkLogin::OnApplicationFocus);
}

void NetworkLogin::ShowInfo(const std::string& desc) {
    MainApp::Log("ShowInfo [" + desc + "]");
}

Task<> NetworkLogin::ShowError(std::string errorMessage) {
    return PageManager::WaitUntilPageIsRemoved(MainApp::Instance().ShowGenericDialogue("ERROR", errorMessage, "Close"));
}

Task<> NetworkLogin::ShowNotice(std::string title, std::string message) {
    return PageManager::WaitUntilPageIsRemoved(
        MainApp::Instance().ShowGenericDialogue(title, message, {.ShowCloseButton = true}));
}

void NetworkLogin::ShowSetback(std::string message, Callback<> back) {
    MainApp::Instance().ShowGenericDialogue("ERROR", message, "Back", [back] { back(); });
}

Task<ReasonCode> NetworkLogin::ValidateClient() {
    APIManager& api = APIManager::Instance();
    ShowInfo("Validate Client");
    if (const auto validation = co_await Answered(api.ValidateClientAsync()); !validation.IsOk()) {
        ShowInfo("Validation Error: " + validation.Message);
        ReportRefusal(validation.Message);
        co_return validation.Reason;
    }
    ShowInfo("Client validated");

    ShowInfo("Get client nodes");
    if (const auto nodes = co_await Answered(api.GetGameServerNodesAsync()); !nodes.IsOk()) {
        ShowInfo("Node Error: " + nodes.Message);
        co_return nodes.Reason;
    }
    // During maintenance the node may well be missing, and the player is to be told of the maintenance.
    if (!api.ActiveGameServer() && !api.Maintenance()) {
        ShowInfo("Node Error: this client's node is not among them");
        co_return ReasonCode::Failure;
    }
    ShowInfo("Client nodes retrieved");
    co_return ReasonCode::Ok;
}

Task<bool> NetworkLogin::CheckAccessToken() {
    APIManager& api = APIManager::Instance();
    if (api.AccessToken().empty()) co_return false;
    const auto refresh = co_await api.RefreshAccessTokenAsync(api.RefreshToken());
    ShowInfo(refresh.IsOk() ? "Token refreshed" : "Refresh Error: " + refresh.Message);
    if (refresh.IsOk() || IsRefusal(refresh.Reason)) co_return refresh.IsOk();
    // A lost answer or a server in trouble says nothing about the session, and offering a new account instead would
    // let a guest overwrite one that is still good.
    throw std::runtime_error("The stored session could not be checked: " + OrNoAnswer(refresh.Message));
}

Task<ReasonResponse<>> NetworkLogin::RequestStateToken(AuthType type) {
    const auto token = co_await Answered(APIManager::Instance().RequestStateTokenAsync(type));
    ShowInfo(token.IsOk() ? "Token requested" : "Token Error: " + token.Message);
    co_return token;
}

Task<bool> NetworkLogin::SignupGuestAsync() {
    if (!(co_await RequestStateToken(AuthType::Guest)).IsOk()) co_return false;
    const auto signup = co_await Answered(APIManager::Instance().SignupGuestAsync("Guest"));
    ShowInfo(signup.IsOk() ? "Guest signup successfully" : "Signup Error: " + signup.Message);
    co_return signup.IsOk();
}

Task<> NetworkLogin::SignupGoogleAsync() {
    ShowInfo("SignupGoogleAsync");
    if (!(co_await RequestStateToken(AuthType::Google)).IsOk()) co_return OnGoogleSignupCallback(false);

    APIManager& api = APIManager::Instance();
    const auto address = co_await Answered(api.GetGoogleAuthUrl(api.StateToken()));
    if (!address.IsOk()) {
        ShowInfo("Google Auth URL Error: " + address.Message);
        co_return OnGoogleSignupCallback(false);
    }
    if (!World::Get<System>().OpenUrl(address.Value.value_or(""))) {
        co_await ShowError("Unable to open the browser.");
        co_return OnGoogleSignupCallback(false);
    }
    _checkGoogleSso = true;
}

void NetworkLogin::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && std::exchange(_checkGoogleSso, false)) ValidateGoogleAsync().Forget();
}

Task<> NetworkLogin::ValidateGoogleAsync() {
    APIManager& api = APIManager::Instance();
    const auto check = co_await Answered(api.CheckGoogleAuth(api.StateToken()));
    if (check.Reason == ReasonCode::NoUser) {
        const SignupCallback report(this, [this](bool success) { OnGoogleSignupCallback(success); });
        co_return co_await SignupGoogleAsyncStep2(report, MakeRef<SignUpData>());
    }
    ShowInfo(check.IsOk() ? "Google login successfully" : "Google login/signup Error");
    OnGoogleSignupCallback(check.IsOk());
}

Task<> NetworkLogin::SignupGoogleAsyncStep2(SignupCallback signupCallback, Ref<SignUpData> signupData) {
    co_await ShowAccountInfoDialogue(signupData);
    APIManager& api = APIManager::Instance();
    const auto registration =
        co_await Answered(api.RegisterGoogleAuth(api.StateToken(), signupData->Username, signupData->DisplayName));
    if (registration.IsOk()) co_return signupCallback(true);
    ShowSetback("Failed to register", {this, [=, this] { return SignupGoogleAsyncStep2(signupCallback, signupData); }});
}

}  // namespace Zorvala
