/*
 * Drives the title page as a chain of coroutine stages: start the built-in server if there is one,
 * validate the client, download data, load the database, download the remaining content, sign in,
 * and fetch the player on the start click. RunStage wraps the three entry points
 * StartServerFlowAsync, AfterDlcFlow and OnStartClicked, and turns an error into a dialogue that
 * can run the same stage again. The order matters: the server address must be set before the first
 * request, and the downloads come before sign-in. Sign-in answers arrive through callbacks that
 * meet in OnSignup.
 */
#include "Game/Modules/StartScene/PageStart.h"

#include "Base/Format.h"
#include "Base/Text.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/DLCManager.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Account/Answered.h"
#include "Game/Modules/Account/NetworkLogin.h"
#include "Game/Modules/Account/PageAccountLogin.h"
#include "Game/Modules/MainMenu/PageAppSettingMenu.h"
#include "Game/Modules/MainMenu/TransitionView.h"
#include "Game/Modules/Progression/CalendarManager.h"
#include "Game/Server/BuiltInServer.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/System/System.h"
#include "Schema/Database/Database.h"
#include "Schema/Wire/Endpoints.h"

namespace Zorvala {
namespace {

constexpr int kStarterPetId = 101;
constexpr const char* kCannotLoad = "Unable to load the game. Please try again later.";

// Turns "1.4.0" into {1, 4, 0}. A piece that is no number becomes -1, which the check for
// negatives rejects. The size is tested first because the minimum of an empty list is undefined.
std::vector<int> ParseVersion(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, '.')) numbers.push_back(ParseInt(piece).value_or(-1));
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
        throw std::runtime_error("'" + text + "' is no version");
    }
    return numbers;
}

// Content that is already on the device counts as done, so the download loops also end when there
// was nothing to fetch.
bool IsDone(DLCDownloadStatus status) {
    return status == DLCDownloadStatus::Success || status == DLCDownloadStatus::AlreadyDownloaded;
}

int Megabytes(int64_t bytes) {
    return RoundToInt(static_cast<float>(bytes) / (1 << 20));
}

/// "0", "45.7" or "100".
std::string Percentage(float fraction) {
    // Works in tenths of a percent to keep one decimal: 0.457 becomes 457 and then "45.7", while
    // 0.5 becomes 500 and drops its zero to read "50".
    const int tenths = RoundToInt(fraction * 1000);
    return tenths % 10 == 0 ? std::to_string(tenths / 10) : Format("{0}.{1}", tenths / 10, tenths % 10);
}

/// What keeps the server that comes with the game from starting, in words a player can act on. `goOn` is offered where
/// the server can start with what it holds.
PageHandle ShowServerTrouble(const ServerTrouble& trouble, DialogueButton retry, DialogueButton goOn) {
    // This title stays for the Failed case, which sets only the message.
    std::string title = "Error";
    std::string message;
    switch (trouble.Cause) {
        case ServerTrouble::Kind::NoRoom:
            title = "Storage Full";
            message = Format(
                "Your device's storage is full, so the game cannot start. Please free some space and retry.\n\nThe "
                "game keeps its progress in:\n{0}",
                trouble.Folder);
            break;
        case ServerTrouble::Kind::InUse:
            title = "Already Running";
            message = Format(
                "The game is already running, or another program is using its progress, so it cannot start again. "
                "Please close it and retry.\n\nThe game keeps its progress in:\n{0}",
                trouble.Folder);
            break;
        case ServerTrouble::Kind::Refused:
            title = "Progress Damaged";
            message = Format(
                "The game's saved progress is damaged or incomplete, so the game does not start on it. Nothing has "
                "been changed.{0}\n\nTo start afresh, move this folder aside (you can put it back later) and "
                "retry:\n{1}",
                trouble.CanGoOn ? "\n\nTo play on with what is saved, though the latest progress may be missing, "
                                  "press Go On."
                                : "",
                trouble.Folder);
            break;
        case ServerTrouble::Kind::Failed:
            message = Format("The game cannot start: {0}\n\nPlease retry.", trouble.Detail);
            break;
    }
    DialogueOptions options{.Primary = std::move(retry)};
    // The second button appears under the same condition as the "press Go On" sentence in the
    // message, so the two must change together.
    if (trouble.Cause == ServerTrouble::Kind::Refused && trouble.CanGoOn) options.Secondary = std::move(goOn);
    return MainApp::Instance().ShowGenericDialogue(std::move(title), std::move(message), std::move(options));
}

}  // namespace

ZORVALA_COMPONENT(PageStart);

void PageStart::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("startButton", _startButton);
    fields.Required("logoutButton", _logoutButton);
    fields.Required("progressBar", _progressBar);
    fields.Required("progressLabel", _progressLabel);
    fields.Required("messageLabel", _messageLabel);
}

// The login object is kept in a field so that OnDisable takes the handler off the same object it
// was added to.
void PageStart::OnEnable() {
    _login = MainCanvas()->NetworkLogin;
    _login->OnGoogleSignupCallback.Add(this, &PageStart::OnGoogleSignup);
}

void PageStart::OnDisable() {
    if (_login) _login->OnGoogleSignupCallback.Remove(this, &PageStart::OnGoogleSignup);
}

void PageStart::TransitInStarted() {
    ShowButtons(false);
    _progressLabel->SetText("");
    _progressBar->SetActive(false);
    // The click runs as a stage, so an error while the player's data loads ends in the retry
    // dialogue.
    _startButton->OnClickAsync(this, [this] { return RunStage(&PageStart::OnStartClicked); });
    _logoutButton->OnClick(this, &PageStart::OnLogoutClicked);
    ZorvalaPage::TransitInStarted();
    StartServerFlow();
}

// Awaits the stage and catches what it throws. The error text goes to the log only; the player
// sees the general message.
Task<> PageStart::RunStage(Stage stage) {
    try {
        co_await (this->*stage)();
    } catch (const Cancelled&) {
        // Cancellation is passed on before the general handler can see it, so a cancelled stage
        // opens no error dialogue.
        throw;
    } catch (const std::exception& error) {
        MainApp::LogWarning("PageStart", error.what());
        OfferRetry(kCannotLoad, stage);
    }
}

void PageStart::OfferRetry(const std::string& message, Stage stage) {
    _progressBar->SetActive(false);
    // The stage is captured by value because the button is pressed after this method has returned.
    // A retry runs the stage from its beginning, not from the step that failed.
    DialogueOptions options{.Primary = {"Retry", {this, [=, this] { return RunStage(stage); }}}};
    // A player whose account cannot be loaded must still be able to log out.
    if (stage == &PageStart::OnStartClicked) {
        ShowButtons(true);
        options.ShowCloseButton = true;
    }
    MainApp::Instance().ShowGenericDialogue("Error", message, options);
}

bool PageStart::MeetsMinVersion(const std::string& currentVersion, const std::string& minVersion) {
    // Vectors compare number by number from the left, so 1.10 is above 1.9, which a text
    // comparison would get wrong. When one is a prefix of the other the shorter is lower: 1.2 does
    // not meet a minimum of 1.2.0.
    return ParseVersion(currentVersion) >= ParseVersion(minVersion);
}

Task<> PageStart::StartServerFlowAsync() {
    co_await StartBuiltInServerAsync();
    MainApp::Log("ValidateClient");
    const ReasonCode validation = co_await _login->ValidateClient();
    // The transition plays out before the checks below, so that it does not cover the dialogues
    // they may open.
    co_await MainCanvas()->UiTransitionView->TransitOutAsync();

    if (validation == ReasonCode::InvalidVersion) co_return ShowInvalidVersionMessage();
    if (validation != ReasonCode::Ok) {
        MainApp::Log("!validated");
        // Names this whole stage for the retry, so the built-in server is looked at again before
        // the next validation.
        co_return OfferRetry("Unable to validate server. Please try again later.", &PageStart::StartServerFlowAsync);
    }
    const APIManager& api = APIManager::Instance();
    // A validation that ended well is not enough; the app's own version must also reach the
    // minimum. This ends the stage without a retry, as does maintenance below.
    if (!MeetsMinVersion(World::Get<System>().AppVersion(), api.MinVersion())) co_return ShowInvalidVersionMessage();
    if (api.Maintenance()) {
        MainApp::Instance().ShowGenericDialogue("Under Maintenance",
                                                "The game is currently undergoing scheduled maintenance. We'll be back "
                                                "shortly. We apologize for the inconvenience.");
        co_return;
    }

    // These run strictly in turn. The database is read from local assets, so the data download
    // must be done first, and DownloadDlc hands over to sign-in at its end.
    co_await DownloadData();
    co_await StartDatabaseAsync();
    co_await DownloadDlc();
}

// Before the first request, which the server that comes with the game answers once it runs.
Task<> PageStart::StartBuiltInServerAsync() {
    // Without a built-in server the configured addresses stay as they are.
    BuiltInServer* server = World::Find<BuiltInServer>();
    if (!server) co_return;
    // Trouble that is already known is shown to the player first, rather than starting the server
    // again at once.
    if (!server->Trouble()) server->Start();
    std::optional<bool> goesOn;
    // Each round shows the trouble and waits for an answer; the loop step then starts the server
    // with it. Retry passes false and Go On passes true. The exchange empties the answer, so a
    // further failure waits for a new press instead of reusing the old one.
    for (bool isCovered = true; server->Url().empty(); server->Start(*std::exchange(goesOn, std::nullopt))) {
        MainApp::LogWarning("PageStart", "The built-in server cannot start: " + server->Trouble()->Detail);
        // Only the first round has to lift the transition view; the flag is cleared as it is read.
        if (std::exchange(isCovered, false)) co_await MainCanvas()->UiTransitionView->TransitOutAsync();
        // Without a server, the connection probe fails, and its loading robot would keep the player from the
        // dialogue.
        const ScopeGuard aside = MainCanvas()->RobotLoaderView->StepAside();
        // A button's answer comes once the dialogue has gone.
        const DialogueButton retry{"Retry", {this, [&goesOn] { goesOn = false; }}};
        const DialogueButton goOn{"Go On", {this, [&goesOn] { goesOn = true; }}};
        ShowServerTrouble(*server->Trouble(), retry, goOn);
        // The buttons write to a local variable through a reference, which stays valid because
        // this coroutine is suspended here until one of them has answered.
        co_await WaitWhile([&goesOn] { return !goesOn; }, Lifetime());
    }
    co_await APIManager::Instance().TakeUpSignInOf(server->Progress());
    AppConfig& config = *MainApp::AppConfig();
    // Later requests go to the server that has just started, so this must come before
    // ValidateClient. An AI service address that is already configured is kept.
    config.GatewayURL = server->Url();
    if (config.AiServiceUrl.empty())
        config.AiServiceUrl = server->Url() + std::string(Endpoints::GenerativeService.Prefix);
}

void PageStart::ShowInvalidVersionMessage() {
    MainApp::Instance().ShowGenericDialogue(
        "Update Required",
        "A newer version of the game is available. Please update to the latest version to continue playing.");
}

// Tries without limit until the data is there. BeforeNextDownload stands between two tries.
Task<> PageStart::DownloadData() {
    while (!IsDone(co_await DLCManager::Instance().DownloadDLCAsync("Data"))) co_await BeforeNextDownload();
}

Task<> PageStart::BeforeNextDownload() {
    // Gives up at least one frame, so a download that fails immediately cannot spin in the
    // caller's loop and freeze the game.
    co_await NextFrame(Lifetime());
    // Another try cannot help until the player has made room.
    if (World::Get<Assets>().Store().StorageError().empty()) co_return;
    // The bar is hidden behind the dialogue; DownloadDlc shows it again before its next try.
    _progressBar->SetActive(false);
    co_await PageManager::WaitUntilPageIsRemoved(
        MainApp::Instance().ShowGenericDialogue(
            "Error", "The game's downloads cannot be saved on this device. Please free some storage space and retry.",
            "Retry"),
        Lifetime());
}

Task<> PageStart::StartDatabaseAsync() {
    const std::optional<std::string> bytes = World::Get<Assets>().LoadBytes(Database::kAssetAddress);
    // Thrown inside a stage, so RunStage logs it and offers a retry.
    if (!bytes) throw std::runtime_error("The game database is missing");
    Database::Load(*bytes);
    // Makes this function a coroutine; without it, nothing in the body would produce the Task.
    co_return;
}

Task<> PageStart::DownloadDlc() {
    const DLCManager::OnProgress onProgress(this, &PageStart::OnDownloadProgress);
    _progressBar->SetActive(true);
    RetrieveDataProgress("Downloading", 0);
    while (!IsDone(co_await DLCManager::Instance().DownloadDLCAsync("DLC", onProgress))) {
        co_await BeforeNextDownload();
        // BeforeNextDownload may have hidden the bar, and the failed try may have left it partly
        // filled.
        _progressBar->SetActive(true);
        RetrieveDataProgress("Downloading", 0);
    }
    _progressBar->SetActive(false);
    DoAfterDlcFlow();
}

// Percent holds a fraction from 0 to 1: 0.457 is logged as 45.7%, and the same value moves the
// bar.
void PageStart::OnDownloadProgress(DLCProgressInfo progress) {
    MainApp::Log(Format("Downloading: {0}%  ({1}/{2} bytes)", Percentage(progress.Percent), progress.DownloadedBytes,
                        progress.TotalBytes));
    RetrieveDataProgress(
        Format("Downloading: {0}/{1} MB", Megabytes(progress.DownloadedBytes), Megabytes(progress.TotalBytes)),
        progress.Percent);
}

void PageStart::RetrieveDataProgress(std::string message, float progress) {
    _progressBar->SetValue(progress);
    _progressLabel->SetText(Percentage(progress) + "%");
    _messageLabel->SetText(message);
}

void PageStart::DoAfterDlcFlow() {
    MainApp::Log("DoAfterDlcFlow");
    // Sign-in starts as a stage of its own, so an error there is retried from sign-in without
    // going through the downloads again.
    RunStage(&PageStart::AfterDlcFlow).Forget();
}

Task<> PageStart::AfterDlcFlow() {
    MainApp::Log("AfterDlcFlow");
    // An accepted token skips the account popup. Only when there is none is a lost sign-in looked
    // for and explained.
    if (co_await _login->CheckAccessToken()) co_return ShowStartButton();
    if (World::Get<SealedPrefs>().TakeLoss()) {
        // Before a new account is offered in its place: a guest's cannot be reached again.
        co_await PageManager::WaitUntilPageIsRemoved(
            MainApp::Instance().ShowGenericDialogue(
                "Sign-in Lost",
                "The sign-in saved on this device is damaged and could not be restored. Playing as a guest starts a "
                "new account; an account with an e-mail or browser sign-in can still be reached.",
                "OK"),
            Lifetime());
    }
    co_await ShowAccountPopup();
    co_await MainCanvas()->UiTransitionView->TransitOutAsync();
}

Task<> PageStart::ShowAccountPopup() {
    MainApp::Log("ShowAccountPopup");
    const PageHandle popup = PageManager::Instance().OpenPage<PageAccountLogin>(
        {.EmailClickedAction = {this, &PageStart::EmailClickedAction},
         .GuestClickedAction = {this, &PageStart::GuestClickedAction},
         .GoogleClickedAction = {this, &PageStart::GoogleClickedAction}},
        PageLayer::Dialogue);
    // Waits only until the popup has its page or has ended, not for the player's choice, which
    // comes back through the three actions above.
    co_await WaitUntil([&] { return popup->Page() || popup->HasEnded(); }, Lifetime());
}

Task<> PageStart::DoGuestSignupAsync() {
    // The guest sign-up gives its result as a return value. The e-mail login reports through a
    // callback, and the Google one through the event subscribed in OnEnable.
    OnSignup(co_await _login->SignupGuestAsync());
}

Task<> PageStart::DoEmailLoginAsync() {
    return _login->LoginEmailAsync({this, &PageStart::OnEmailSignup});
}

Task<> PageStart::DoGoogleSignupAsync() {
    return _login->SignupGoogleAsync();
}

void PageStart::OnEmailSignup(bool success) {
    MainApp::Log(Format("Email signup success: {0}", success ? "True" : "False"));
    OnSignup(success);
}

void PageStart::OnGoogleSignup(bool success) {
    MainApp::Log(Format("Google signup/login success: {0}", success ? "True" : "False"));
    OnSignup(success);
}

// All three ways to sign in end here. A failure opens the account popup again, so the player can
// pick another way.
void PageStart::OnSignup(bool success) {
    if (success) return ShowStartButton();
    ShowAccountPopup().Forget();
}

Task<> PageStart::ShowStartButtonAsync() {
    // Whatever the answer: the retrieval flow fetches the player again.
    co_await Answered(APIManager::Instance().DoServerCall([](APIManager& api) { return api.GetSelfAsync(); }));
    ShowButtons(true);
}

void PageStart::ShowButtons(bool shown) {
    _startButton->SetActive(shown);
    _logoutButton->SetActive(shown);
}

Task<> PageStart::OnStartClicked() {
    // Hidden before the first wait, so a second click cannot start the retrieval twice. OfferRetry
    // shows the buttons again on failure.
    ShowButtons(false);
    _progressBar->SetActive(true);
    RetrieveDataProgress("", 0);
    if (!co_await AccountManager::Instance().StartRetrieveUserDataFlow({this, &PageStart::RetrieveDataProgress})) {
        co_return OfferRetry(kCannotLoad, &PageStart::OnStartClicked);
    }

    // A first run means that the tutorial is not skipped and the starter pet is still at level 1.
    // The inventory is read only after the retrieval has succeeded.
    const bool isFirstRun =
        !MainApp::AppConfig()->SkipTutorial() && PetInventory::Instance().GetPet(kStarterPetId)->CurrentLevel() == 1;
    MainApp::Instance().ExitToLobby(CalendarManager::Instance().HasClaimableCalendar(), isFirstRun);
}

// Opens the settings menu and leaves the sign-in untouched; LogoutAccount is what returns this
// page to the sign-in step.
void PageStart::OnLogoutClicked() {
    PageManager::Instance().OpenPage<PageAppSettingMenu>(PageLayer::Overlay);
}

void PageStart::LogoutAccount() {
    PageManager::Instance().ClosePage<PageAppSettingMenu>();
    ShowButtons(false);
    // Goes back to the token check and skips the downloads. Nothing here drops the token, so one
    // that is still accepted leads straight to the start button.
    RunStage(&PageStart::AfterDlcFlow).Forget();
}

}  // namespace Zorvala
