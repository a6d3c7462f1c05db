/*
 * Plays the ways of signing in, and what can go wrong with them, through a Driver that launches
 * the game, taps and types on its pages and reaches its server, its network and its error log. The
 * uid from WaitUntilSignedIn is the thread through a journey: the same uid after a restart or
 * another sign-in means the same account, another uid a new one. The steps build on each other,
 * because mailed secrets, stored sessions, network faults and a filled disk last beyond the step
 * that brought them about.
 */
#include "Backend/Server.h"
#include "Base/Crypto.h"
#include "Base/ScopeGuard.h"
#include "Dev/FullDisk.h"
#include "Dev/Scripts.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Ui/TextInput.h"
#include "Game/Common/GenericDialogue/PageGenericInputDialogue.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/MainMenu/PageAppSettingMenu.h"
#include "Game/Server/APIManager.h"
#include "Platform/Http/InProcessHttp.h"
#include "Platform/System/System.h"
#include "Platform/Window/Display.h"

namespace Zorvala {
namespace {

constexpr const char* kEmail = "robin@example.com";
constexpr const char* kPassword = "Acorn!2468";
constexpr const char* kNewPassword = "Walnut!1357";

/// Waits until the title page is ready to start, and gives the uid of the player.
std::string WaitUntilSignedIn(Driver& game) {
    // The player is read after this wait, because right after a tap the answer to the sign-in may
    // still be on its way.
    game.Until("the start button", [&] { return bool(game.FindButton("START")); });
    return AccountManager::Instance().Player()->Uid();
}

void StartGame(Driver& game) {
    game.Tap("START");
    // The tap just sets the loading off. Without the wait, a following Launch or outage would cut
    // into it.
    game.Until("the lobby", [] { return World::Get<Scenes>().ActiveScene() == "LobbyScene"; });
}

/// Types the values over what the rows of the form with that title hold, and presses the button.
void Submit(Driver& game, const std::string& title, const std::vector<std::string>& values, const std::string& button) {
    // Successive forms are of the same page class, so the title is what tells the new form from
    // the one before.
    game.WaitForText(title);
    game.Settle();
    const auto form = game.WaitForPage<PageGenericInputDialogue>();
    for (size_t i = 0; i < values.size(); ++i) {
        // Values go to the rows by position: {kEmail, kPassword} fills row 0 and then row 1. Rows
        // past the last value stay as they are.
        const Ref<TextInput> field = form->InputFieldViews().at(i)->InputField();
        game.Tap(field->GetNode());
        // Type names no field, so the tap has to come before it. The row is emptied because it may
        // still hold the text of an earlier try.
        field->SetText("");
        game.Type(values[i]);
    }
    game.Shot(title);
    game.Tap(button);
    game.Settle();
}

std::string LastMailedSecret(Driver& game) {
    // Gives the newest letter's secret, so the call belongs after the mail it is about and before
    // the next one. At least one letter must have been sent.
    return game.Server().Outbox().back().Secret;
}

/// The steps that a sign-up and a binding share.
void RegisterAddress(Driver& game, const std::string& email, const std::string& username) {
    Submit(game, "Input your email address here", {email}, "Next");
    // A wrong code has to be refused and lead back to the same form, before the mailed one is
    // accepted.
    Submit(game, "VERIFY EMAIL", {"wrong"}, "Next");
    game.WaitForText("Invalid verification code");
    game.Tap("Try Again");
    // The secret is read before Submit starts to wait. The letter is out by then, as the server
    // has already turned a code down.
    Submit(game, "VERIFY EMAIL", {LastMailedSecret(game)}, "Next");
    // The two rows differ on purpose. The refusal must leave the player at the password form,
    // which the next line fills in again.
    Submit(game, "PASSWORD", {kPassword, kNewPassword}, "Next");
    game.WaitForText("Password does not match");
    Submit(game, "PASSWORD", {kPassword, kPassword}, "Next");
    Submit(game, "USERNAME", {username}, "Done");
}

void LogOutOnTitle(Driver& game) {
    // Presses the entry and no more. A guest is then asked to confirm, and the caller answers with
    // "Cancel" or "Logout"; an account with an address or a web sign-in comes straight to the
    // sign-in buttons.
    game.Tap("settings");
    game.Tap("Log Out");
}

/// Asks for the web sign-in, and comes back from the browser with or without having confirmed it there.
void VisitBrowser(Driver& game, bool confirm) {
    // Shared with the handler, which stays installed after this function has returned. A fresh
    // string for each visit keeps the wait below from ending on the address of an earlier one.
    const auto address = std::make_shared<std::string>();
    World::Get<System>().SetBrowser([address](const std::string& url) {
        *address = url;
        // Reports the browser as opened. The web journey's first tap, made before a handler is
        // set, gets "Unable to open the browser." instead.
        return true;
    });
    game.Tap("Sign in with Browser");
    game.Until("the browser", [&] { return !address->empty(); });
    World::Get<Display>().FocusChanged(false);
    game.Settle();
    game.Shot("in-browser");
    game.Expect(!game.Sees("browser"), "the title page as it was while the browser is open");
    // Posted while the game is out of focus, so the server already knows of the confirmation when
    // the player comes back.
    if (confirm) game.Server().Handle({"POST", *address});
    World::Get<Display>().FocusChanged(true);
}

/// What someone who holds a copy of the device's access token and the account's password can do without the game: move
/// the address to their own.
void MoveAddressAway(Driver& game, const std::string& password) {
    // Read from the running game, which must be signed in. The requests below go straight to the
    // server, past the game's pages and its network faults.
    const std::string token = APIManager::Instance().AccessToken();
    const auto put = [&](const std::string& path, const std::string& form) {
        game.Server().Handle({"PUT", path, {{"Authorization", "bearer " + token}}, form});
    };
    put("/Auth/email/change", "email=thief@example.com");
    // The code is looked up after the change request has returned, so the newest letter is the one
    // which that request sent.
    put("/Auth/email/validate/new", "email=thief@example.com&code=" + LastMailedSecret(game));
    // Where a move asks for the password, the binding's last step carries it.
    put("/Auth/email/bind", "email=thief@example.com&pass=" + Crypto::Md5Hex(password));
}

/// Drops every request whose address contains the text.
void Drop(Driver& game, const std::string& text) {
    // The text is captured by value, because the function outlives this call. It replaces earlier
    // faults and stays until Faults is set again; "/" as the text matches every address that has a
    // path.
    game.Network().Faults = [text](const HttpRequest& request) {
        return HttpFault{.DropRequest = request.Url.find(text) != std::string::npos};
    };
}

/// Ends the faults. The requests that they cost have been logged as errors, and nothing else may have been.
void Reconnect(Driver& game) {
    game.Network().Faults = nullptr;
    for (const std::string& error : game.TakeErrors()) {
        game.Expect(error.find("got no response") != std::string::npos, "no error like: " + error);
    }
}

}  // namespace

ZORVALA_JOURNEY(SignInGuest, "sign-in-guest") {
    game.Launch();
    game.WaitForText("Downloading: ");
    game.Shot("downloading");
    game.Tap("Play as Guest");
    const std::string guest = WaitUntilSignedIn(game);
    game.Expect(World::Get<Audio>().CurrentMusic().empty(), "a quiet title page");
    game.Expect(!game.Sees("v" + World::Get<System>().AppVersion()), "no version on the title page");
    game.Tap("settings");
    // The switch is looked up beneath its "music" row, and the check after the restart relies on
    // it having been turned off here.
    game.Tap(game.WaitForPage<PageAppSettingMenu>()->GetNode()->Find("music")->Find("switch"));
    game.Tap("copy");
    game.Expect(World::Get<Display>().ClipboardText() == guest, "the uid on the clipboard");
    game.Settle();
    game.Tap("close");
    StartGame(game);

    game.Launch();
    game.WaitForPage("PageSplash");
    // Not lifted again in this journey, so the new guest's sign-in and the lobby have to do
    // without asset downloads as well.
    Drop(game, "/assets/");
    game.Expect(WaitUntilSignedIn(game) == guest, "the same guest after a restart, with nothing left to download");
    game.Expect(World::Get<Audio>().IsMuted(AudioChannel::Music), "the music still off");
    LogOutOnTitle(game);
    game.Tap("Cancel");
    game.Settle();
    game.Expect(!APIManager::Instance().AccessToken().empty(), "the session after a cancelled logout");
    // The settings are still open after the cancel, so "Log Out" can be tapped without opening
    // them again.
    game.Tap("Log Out");
    game.Tap("Logout");
    game.Tap("Play as Guest");
    game.Expect(WaitUntilSignedIn(game) != guest, "a new guest after the logout");
    StartGame(game);

    game.EnterLobby();
    MainApp::Instance().Logout();
    game.WaitForPage("PageAccountLogin");
    // Leaves time for a track that would start again after the login page has come up.
    game.Seconds(2);
    game.Expect(World::Get<Audio>().CurrentMusic().empty(), "the lobby's music gone after a logout in the lobby");
}

ZORVALA_JOURNEY(SignInEmail, "sign-in-email") {
    game.Launch();
    game.Tap("Play as Guest");
    const std::string guest = WaitUntilSignedIn(game);
    game.Tap("settings");
    game.Tap("Bind Email");
    RegisterAddress(game, kEmail, "Robin");
    game.WaitForText("Account binded");
    game.Tap("close");
    game.Tap("Change Password");
    // The rows are the current password, the new one and its repetition.
    Submit(game, "CHANGE PASSWORD", {kPassword, kNewPassword, kNewPassword}, "Change");
    game.WaitForText("Password updated");
    game.Tap("close");
    game.Tap("Log Out");

    game.Tap("Sign in with Email");
    // The old password must no longer work. "Back" leaves the refusal, and the form is filled in
    // again with the new one.
    Submit(game, "EMAIL LOGIN", {kEmail, kPassword}, "Login");
    game.Tap("Back");
    Submit(game, "EMAIL LOGIN", {kEmail, kNewPassword}, "Login");
    game.Expect(WaitUntilSignedIn(game) == guest, "the guest's account behind the bound address");
    LogOutOnTitle(game);

    game.Tap("Sign in with Email");
    game.Tap("Forget Password");
    Submit(game, "FORGET PASSWORD", {kEmail}, "Send");
    game.Tap("OK");
    const std::string mailed = LastMailedSecret(game);
    // The mailed secret serves as the password itself, with no further form to choose one.
    Submit(game, "EMAIL LOGIN", {kEmail, mailed}, "Login");
    game.Expect(WaitUntilSignedIn(game) == guest, "the same account with the mailed password");

    // The letter to the old address tells the owner the way back, and it is the game's own e-mail sign-in.
    MoveAddressAway(game, mailed);
    // The newest letter after the move must be the one to the old address. It is kept as a copy
    // because its secret signs the owner in below.
    const Backend::Letter letter = game.Server().Outbox().back();
    game.Expect(
        letter.To == kEmail && letter.Subject.find("sign in to the game with this address") != std::string::npos,
        "the letter to the old address says how to come back");
    LogOutOnTitle(game);
    game.Tap("Sign in with Email");
    Submit(game, "EMAIL LOGIN", {kEmail, letter.Secret}, "Login");
    game.Expect(WaitUntilSignedIn(game) == guest, "the account back at its address with the letter's password");
    LogOutOnTitle(game);

    game.Tap("Sign in with Email");
    game.Tap("New Account");
    // The address belongs to the first account again by now, which is why signing up with it must
    // be refused.
    Submit(game, "EMAIL SIGN UP", {kEmail}, "Next");
    game.WaitForText("Email is already registered");
    game.Tap("Close");
    game.Tap("Sign in with Email");
    game.Tap("New Account");
    RegisterAddress(game, "wren@example.com", "Wren");
    game.Expect(WaitUntilSignedIn(game) != guest, "a new account");
    StartGame(game);
    game.Expect(AccountManager::Instance().Player()->SGameUser().DisplayName == "Wren", "the chosen name");
}

ZORVALA_JOURNEY(SignInWeb, "sign-in-web") {
    game.Launch();
    game.Tap("Sign in with Browser");
    game.WaitForText("Unable to open the browser.");
    game.Tap("Close");
    // Coming back unconfirmed must leave the browser button usable, as the next visit taps it
    // again.
    VisitBrowser(game, false);
    VisitBrowser(game, true);
    // Asked for at the first web sign-in alone; the second one below goes straight to the start
    // button.
    Submit(game, "USERNAME", {"Finch"}, "Done");
    const std::string player = WaitUntilSignedIn(game);

    LogOutOnTitle(game);
    VisitBrowser(game, true);
    game.Expect(WaitUntilSignedIn(game) == player, "the same account on the second sign-in");
    StartGame(game);
}

ZORVALA_JOURNEY(Outage, "outage") {
    game.Launch();
    Drop(game, "/Gateway/");
    game.WaitForText("Unable to validate server");
    game.Seconds(1);
    game.Shot("gateway-down");
    Reconnect(game);
    game.Tap("Retry");

    game.WaitForText("Downloading: ");
    game.Network().Faults = [](const HttpRequest&) {
        // Cuts each answer to half its length, so 1000 bytes arrive as 500.
        return HttpFault{.Garble = [](HttpResponse& response) { response.Body.resize(response.Body.size() / 2); }};
    };
    game.Seconds(20);
    game.Expect(!game.IsOpen("PageAccountLogin"), "no way past a download that was cut short");
    // Reconnect accepts no other error than "got no response", so the halved downloads must have
    // been logged that way too.
    Reconnect(game);
    game.Tap("Play as Guest");
    const std::string guest = WaitUntilSignedIn(game);

    game.Launch();
    Drop(game, "refresh");
    game.WaitForText("Unable to load the game");
    Reconnect(game);
    game.Tap("Retry");
    // A refresh that got no answer must not cost the guest the session: after the retry it is the
    // same uid.
    game.Expect(WaitUntilSignedIn(game) == guest, "the guest's session after a lost refresh");

    // Without the player, neither fetched by the title page nor by the start, there is nothing to load the game for.
    game.Launch();
    Drop(game, "/GameUser/self");
    game.Tap("START");
    game.WaitForText("Unable to load the game");
    Reconnect(game);
    game.Tap("close");

    Drop(game, "/");
    game.Seconds(10);
    game.Expect(game.Sees("Connecting...") && !game.FindButton("START"), "no touches while the connection is lost");
    Reconnect(game);
    // There is no "Retry" here: the start button has to come back by itself once requests get
    // through.
    StartGame(game);

    game.Server().SetMaintenance(true);
    game.Launch();
    game.WaitForText("Under Maintenance");
    // Maintenance is still on, so this also shows that the demand for an update goes before the
    // maintenance notice.
    game.Server().SetMinVersion("99.0");
    game.Launch();
    game.WaitForText("Update Required");
}

ZORVALA_JOURNEY(FullDisk, "full-disk") {
    // Frees the disk whichever way the journey is left, so that a failed step does not leave it
    // full.
    const ScopeGuard freeDisk([] { FullDisk::Free(); });
    // Whatever else the game writes may fail meanwhile, and say so.
    const auto freeSpace = [&game] {
        FullDisk::Free();
        for (const std::string& error : game.TakeErrors()) {
            game.Expect(error.find("No space left on device") != std::string::npos, "no error like: " + error);
        }
    };
    game.Launch();
    game.WaitForPage("PageAccountLogin");
    // Filled once the login page is up, so the sign-up is the step that meets the full disk and
    // not the start before it.
    FullDisk::Fill(game.DataDirectory());
    game.Tap("Play as Guest");
    game.WaitForText("storage is full");
    game.Settle();
    game.Shot("sign-up-on-a-full-disk");
    game.Expect(!game.FindButton("START"), "no start with a guest that the device does not hold");
    freeSpace();
    game.Tap("Retry");
    const std::string guest = WaitUntilSignedIn(game);
    game.Launch();
    game.Expect(WaitUntilSignedIn(game) == guest, "the same guest after a restart");
    // Twice the refresh at the start cannot be stored, and the player closes the game instead of retrying.
    for (int start = 0; start < 2; ++start) {
        // The second round starts from what the first left on the device, so the stored sign-in
        // has to survive more than one lost refresh.
        FullDisk::Fill(game.DataDirectory());
        game.Launch();
        game.WaitForText("storage is full");
        freeSpace();
    }
    game.Launch();
    game.Expect(WaitUntilSignedIn(game) == guest, "the same guest after starts on a full disk");

    // A day later the access token has run out, and the refresh behind the loading robot cannot be stored.
    game.EnterLobby();
    FullDisk::Fill(game.DataDirectory());
    // 25 * 3600 is 90,000 seconds, an hour more than a day.
    game.SkipTime(25 * 3600);
    const std::string refreshToken = APIManager::Instance().RefreshToken();
    // Not awaited yet: the call stays pending behind the storage message and is finished after the
    // retry below.
    const auto read = APIManager::Instance().DoServerCall([](APIManager& api) { return api.GetSelfAsync(); });
    game.WaitForText("storage is full");
    game.Seconds(1);
    game.Shot("refresh-on-a-full-disk");
    // The new token must not be taken into use before it is stored, or a restart would find an
    // outdated one on the device.
    game.Expect(APIManager::Instance().RefreshToken() == refreshToken, "the stored sign-in still in use");
    freeSpace();
    game.Tap("Retry");
    game.Expect(game.Await(read).IsOk(), "the call once the sign-in is stored");
    game.Expect(APIManager::Instance().RefreshToken() != refreshToken, "the new sign-in in use");
    game.Launch();
    game.Expect(WaitUntilSignedIn(game) == game.PlayerUid(), "the same player after a restart");
}

}  // namespace Zorvala
