/*
 * Carries each endpoint call from its description to the body of the response, and keeps the
 * stored sign-in that those calls authenticate with. Exchange builds the request, sends it through
 * DoRequest and returns the trimmed body, or nothing when there is no answer to parse. The sign-in
 * lives both in SealedPrefs and in _userLoginResponse, which the token header reads, so
 * SetLoginData and TakeUpSignInOf update both. OnCreate sets the timeouts and loads what the
 * device holds.
 */
#include "Game/Server/APIManager.h"

#include "Base/Text.h"
#include "Engine/Core/World.h"
#include "Game/AppConfig/AppConfig.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Server/Endpoint.h"
#include "Platform/Http/Http.h"
#include "Platform/Prefs/Prefs.h"

namespace Zorvala {
namespace {

constexpr float kTimeoutSeconds = 4;
constexpr const char* kStateTokenKey = "StateToken";
constexpr const char* kLoginDataKey = "LoginData";
/// The progress whose player "LoginData" signs in; the sign-ins for other progress are kept under "LoginData" and its
/// name.
constexpr const char* kLoginProgressKey = "LoginDataProgress";

void SetUncachedHeader(HttpRequest& request, std::string_view name, std::string value) {
    request.SetHeader("cache-control", "no-cache");
    request.SetHeader(name, std::move(value));
}

void AddBody(HttpRequest& request, const std::string& json) {
    request.AddHeader("Content-Type", "application/json;charset=UTF-8");
    MainApp::Log("AddBody: " + json);
    request.Body = json;
}

}  // namespace

void APIManager::OnCreate() {
    World::Get<Http>().SetTimeouts(kTimeoutSeconds, kTimeoutSeconds);
    LoadSignInState();
}

void APIManager::LoadSignInState() {
    const Prefs& prefs = World::Get<SealedPrefs>();
    _stateToken = prefs.GetString(kStateTokenKey);

    const std::string loginData = prefs.GetString(kLoginDataKey);
    try {
        // Stored text of null parses to an empty optional, which means signed out. With no text,
        // or text that fails to parse, the member keeps its earlier value.
        if (!loginData.empty()) _userLoginResponse = FromJson<std::optional<UserLoginResponse>>(loginData);
    } catch (const JsonException&) {
        MainApp::LogWarning("The stored sign-in data is unreadable");
    }
}

void APIManager::SetStateToken(std::string stateToken) {
    _stateToken = std::move(stateToken);
    World::Get<SealedPrefs>().SetString(kStateTokenKey, _stateToken);
}

bool APIManager::SetLoginData(std::optional<UserLoginResponse> loginData) {
    // A guest has no other key to the account than this, and the back end keeps its side through a power loss.
    if (!World::Get<SealedPrefs>().SetString(kLoginDataKey, ToJson(loginData), Files::Durability::PowerLoss))
        return false;
    _userLoginResponse = std::move(loginData);
    return true;
}

// SetLoginData takes its argument by value, so each failed pass leaves loginData whole for the
// next one.
Task<> APIManager::TakeUp(std::optional<UserLoginResponse> loginData) {
    while (!SetLoginData(loginData)) co_await AskForRoom();
}

Task<> APIManager::AskForRoom() {
    // The loading robot that covers a call would keep the player from answering.
    const ScopeGuard aside = MainCanvas() ? MainCanvas()->RobotLoaderView->StepAside() : ScopeGuard();
    if (!_roomQuestion || _roomQuestion->HasEnded()) {
        _roomQuestion = MainApp::Instance().ShowGenericDialogue(
            "Storage Full",
            "Your device's storage is full, so your sign-in cannot be saved. Please free some space and retry.",
            "Retry");
    }
    co_await PageManager::WaitUntilPageIsRemoved(_roomQuestion);
}

Task<> APIManager::TakeUpSignInOf(std::string progress) {
    Prefs& prefs = World::Get<SealedPrefs>();
    const std::string held = prefs.GetString(kLoginProgressKey);
    if (progress.empty() || held == progress) co_return;
    // A sign-in stored before the progress was named is taken for this progress's.
    std::vector<std::pair<std::string, std::string>> changes{{kLoginProgressKey, progress}};
    // With held A and progress B, the current sign-in is copied to "LoginData A" and what was kept
    // under "LoginData B" becomes current. Where nothing was kept, null is stored, so B starts
    // signed out instead of with the sign-in of A.
    if (!held.empty()) {
        const auto keptFor = [](const std::string& name) { return std::string(kLoginDataKey) + " " + name; };
        changes.emplace_back(keptFor(held), prefs.GetString(kLoginDataKey, "null"));
        changes.emplace_back(kLoginDataKey, prefs.GetString(keptFor(progress), "null"));
    }
    // One save, so that no sign-in is lost between two.
    if (!prefs.SetStrings(changes, Files::Durability::PowerLoss)) {
        while (!prefs.Save(Files::Durability::PowerLoss)) co_await AskForRoom();
    }
    // Cleared first because LoadSignInState leaves the member as it was when the stored text is
    // unreadable, and the former player's tokens would then stay in use.
    _userLoginResponse.reset();
    LoadSignInState();
}

std::string APIManager::AccessToken() const {
    return _userLoginResponse ? _userLoginResponse->AccessToken.value_or("") : "";
}

std::string APIManager::RefreshToken() const {
    return _userLoginResponse ? _userLoginResponse->RefreshToken.value_or("") : "";
}

void APIManager::Logout() {
    SetStateToken("");
    // Signed out all the same: the next start signs in again with what the device still holds.
    if (!SetLoginData(std::nullopt)) _userLoginResponse.reset();
}

void APIManager::TestCatchRetry(int retryCount) {
    MainApp::Log(Format("Can Retry {0}", ServerCombatManager::CanRetry(retryCount)));
}

Task<std::optional<std::string>> APIManager::Exchange(Endpoint endpoint, std::string caller) {
    // Set before the first co_await: RunServerCall reads this flag as soon as the started task
    // hands back control, to decide whether a lost answer calls for reading the player again.
    _lastSentARead = endpoint.Method == Verb::Get;
    std::optional<HttpRequest> request = BuildRequest(endpoint);
    if (!request) {
        MainApp::LogWarning(caller + " was not sent: its server or the sign-in is not known yet");
        co_return std::nullopt;
    }

    const std::string loggedUrl = BaseAddressOf(endpoint) + endpoint.LoggedPath;
    if (endpoint.Traced == EndpointTrace::Address) MainApp::Log("url: " + loggedUrl);
    std::optional<HttpResponse> response = co_await DoRequest(std::move(*request), caller, loggedUrl);
    if (!response) co_return std::nullopt;

    if (endpoint.Traced == EndpointTrace::Answer) MainApp::Log(Format("{0}: {1} ", caller, response->Body));
    const std::string text = Trim(response->Body);
    // A body of null counts as no answer, so Send returns its noAnswer value instead of parsing.
    if (text.empty() || text == "null") co_return std::nullopt;
    co_return text;
}

Task<std::optional<HttpResponse>> APIManager::DoRequest(HttpRequest request, std::string caller,
                                                        std::string loggedUrl) {
    MainApp::Log(Format("DoRequest: {0} [{1}]", caller, loggedUrl));
    // An HttpError ends here as nullopt, so Exchange treats it like an empty body and its callers
    // need no catch for it.
    try {
        co_return co_await World::Get<Http>().Send(std::move(request));
    } catch (const HttpError& error) {
        MainApp::LogError(Format("{0} got no response: {1}", caller, error.what()));
        co_return std::nullopt;
    }
}

void APIManager::JsonError(const JsonException& error) {
    OnJsonError(error);
}

std::optional<HttpRequest> APIManager::BuildRequest(const Endpoint& endpoint) const {
    const std::string base = BaseAddressOf(endpoint);
    // The empty-base check also covers a game endpoint without an active server, so
    // AddGameServerHeader below can dereference _activeGameServer. Client endpoints need no
    // sign-in and pass this check while signed out.
    if (base.empty() || (endpoint.Auth == Credential::Token && !_userLoginResponse)) return std::nullopt;

    HttpRequest request{.Method = ToUpper(EnumName(endpoint.Method)), .Url = base + endpoint.Path};
    if (endpoint.Auth == Credential::Client) AddClientHeader(request);
    if (endpoint.Auth == Credential::Token) AddTokenHeader(request);
    if (endpoint.Host == ApiHost::Game) AddGameServerHeader(request);
    if (!endpoint.Form.empty()) request.SetForm(endpoint.Form);
    if (endpoint.Body) AddBody(request, *endpoint.Body);
    return request;
}

// An address still unknown comes back empty, which makes BuildRequest give up: an Account endpoint
// before the gateway has accepted the client, or a game endpoint before a node is selected.
std::string APIManager::BaseAddressOf(const Endpoint& endpoint) const {
    if (endpoint.Host == ApiHost::Gateway) return MainApp::AppConfig()->GatewayURL;
    if (endpoint.Host == ApiHost::Account) return AccountAPIUrl();
    return _activeGameServer ? _activeGameServer->ApiUrl : "";
}

void APIManager::AddClientHeader(HttpRequest& request) const {
    SetUncachedHeader(request, "Authorization", "bearer " + MainApp::AppConfig()->ClientId);
}

void APIManager::AddTokenHeader(HttpRequest& request) const {
    SetUncachedHeader(request, "Authorization", "bearer " + AccessToken());
}

// Needs an active server; BuildRequest returns earlier without one.
void APIManager::AddGameServerHeader(HttpRequest& request) const {
    SetUncachedHeader(request, "GameServerNode", _activeGameServer->ServerNodeToken);
}

}  // namespace Zorvala
