/*
 * Fills the settings page from stored preferences and the current login, and wires its buttons.
 * Each sound row is a SoundSetting that Connect ties to a toggle and a slider, so that a change
 * reaches both the audio channels and the sealed preferences. The account buttons depend on
 * PlayersAuthType, which is read again whenever the player is updated. Logging out goes through
 * LogoutClicked, which decides whether to warn first.
 */
#include "Game/Modules/MainMenu/PageAppSettingMenu.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorToggle.h"
#include "Game/Core/LocalisationManager.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/WebViewManager.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Account/NetworkLogin.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Window/Display.h"

namespace Zorvala {
namespace {

constexpr int kCopiedNoticeMilliseconds = 1000;

/// The stored switch and volume of some audio channels.
struct SoundSetting {
    // The preference stores "on" while the audio takes "muted", hence the negation for the
    // channels alone.
    void SetOn(bool isOn) const {
        for (const AudioChannel channel : Channels) World::Get<Audio>().SetMuted(channel, !isOn);
        World::Get<SealedPrefs>().SetBool(OnKey, isOn);
    }
    // Leaves the preference alone, so that Connect can apply a stored volume without writing it
    // back.
    void ApplyVolume(float volume) const {
        for (const AudioChannel channel : Channels) World::Get<Audio>().SetVolume(channel, volume);
    }
    void SetVolume(float volume) const {
        ApplyVolume(volume);
        World::Get<SealedPrefs>().SetFloat(VolumeKey, volume);
    }

    std::string OnKey, VolumeKey;
    std::vector<AudioChannel> Channels;
};

// Shows the stored values before it adds the handlers, and without notifying, so opening the page
// does not count as a change by the player. With nothing stored, the sound is on at volume 1.
void Connect(const SoundSetting& setting, VantorToggle& toggle, Slider& slider) {
    const Prefs& prefs = World::Get<SealedPrefs>();
    const bool isOn = prefs.GetBool(setting.OnKey, true);
    toggle.Toggle()->SetIsOnWithoutNotify(isOn);
    toggle.SetHighlight(isOn);
    const float volume = prefs.GetFloat(setting.VolumeKey, 1);
    setting.ApplyVolume(volume);
    slider.SetValueWithoutNotify(volume);

    // The handlers capture the setting by value because Start passes a temporary that is gone once
    // Connect returns.
    toggle.ToggleOnEvt.Add([setting] { setting.SetOn(true); });
    toggle.ToggleOffEvt.Add([setting] { setting.SetOn(false); });
    slider.ValueChangedEvt.Add([setting](float value) { setting.SetVolume(value); });
}

// Empty when there is no login data or when it carries no id.
std::string UserId() {
    const auto& login = APIManager::Instance().LoginData();
    return login ? login->UserUid.value_or("") : "";
}

/// None while the title page could not fetch the player: the manager then holds nobody, or the user before.
std::optional<AuthType> PlayersAuthType() {
    // The id is compared before the player is read, so the auth type of another user is never
    // reported.
    const AccountManager& account = AccountManager::Instance();
    return account.IsUser(UserId()) ? std::optional(account.Player()->AuthType()) : std::nullopt;
}

}  // namespace

ZORVALA_COMPONENT(PageAppSettingMenu);

void PageAppSettingMenu::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("soundToggle", _soundToggle);
    fields.Required("bgmToggle", _bgmToggle);
    fields.Required("volumeSlider", _volumeSlider);
    fields.Required("bgmSlider", _bgmSlider);
    fields.Required("csButton", _csButton);
    fields.Required("privacyButton", _privacyButton);
    fields.Required("userIdButton", _userIdButton);
    fields.Required("userIdLabel", _userIdLabel);
    fields.Required("changePasswordButton", _changePasswordButton);
    fields.Required("bindEmailButton", _bindEmailButton);
    fields.Required("deleteAccountButton", _deleteAccountButton);
}

void PageAppSettingMenu::Start() {
    const Ref<NetworkLogin>& login = MainCanvas()->NetworkLogin;
    _closeButton->OnClick(this, &PageAppSettingMenu::ClosePage);
    _deleteAccountButton->OnClick(this, &PageAppSettingMenu::LogoutClicked);
    // These two run on the canvas's NetworkLogin, not on the page.
    _changePasswordButton->OnClickAsync(login, &NetworkLogin::ChangeEmailPasswordAsync);
    _bindEmailButton->OnClickAsync(login, &NetworkLogin::BindEmailAsync);
    _userIdButton->OnClick(this, &PageAppSettingMenu::CopyUserId);
    _csButton->OnClick([] { WebViewManager::OpenUrl(LocalisationManager::Get("URL_CUSTOMER_SERVICE")); });
    _privacyButton->OnClick([] { WebViewManager::OpenUrl(LocalisationManager::Get("URL_PRIVACY_POLICY")); });

    _userIdLabel->SetText(UserId());
    UpdateAccountButtons();
    AccountManager::Instance().PlayerUpdatedEvt.Add(this, &PageAppSettingMenu::UpdateAccountButtons);

    // One toggle and one slider drive both the effects and the interface channels; the music has
    // its own pair.
    Connect({"SOUND_SFX_ON", "SOUND_SFX_VOLUME", {AudioChannel::Sfx, AudioChannel::Ui}}, *_soundToggle, *_volumeSlider);
    Connect({"SOUND_BGM_ON", "SOUND_BGM_VOLUME", {AudioChannel::Music}}, *_bgmToggle, *_bgmSlider);
}

void PageAppSettingMenu::UpdateAccountButtons() {
    // An empty optional equals neither type, so both buttons are hidden while the player is
    // unknown.
    _changePasswordButton->SetActive(PlayersAuthType() == AuthType::Email);
    _bindEmailButton->SetActive(PlayersAuthType() == AuthType::Guest);
}

void PageAppSettingMenu::CopyUserId() {
    World::Get<Display>().SetClipboardText(UserId());
    MainApp::Instance().ShowGenericDialogue("Copied to clipboard", UserId(),
                                            {.AutoClose = true, .AutoCloseDelay = kCopiedNoticeMilliseconds});
}

void PageAppSettingMenu::LogoutClicked() {
    // Nothing on this page lowers the flag again, so taps after a confirmed logout do nothing.
    // Cancelling the warning leaves it unset, and the button still works.
    if (_isLoggingOut) return;
    // An unknown player counts as a guest and gets the warning. An e-mail account, for instance,
    // logs out at once.
    if (PlayersAuthType().value_or(AuthType::Guest) != AuthType::Guest) return Logout();
    MainApp::Instance().ShowGenericDialogue(
        "Warning",
        "Logging out of guest account will delete all your progress including your upgrades, buffs and coins!",
        {.Primary = {"Logout", {this, &PageAppSettingMenu::Logout}}, .Secondary = {"Cancel"}});
}

void PageAppSettingMenu::Logout() {
    _isLoggingOut = true;
    MainApp::Instance().Logout();
}

}  // namespace Zorvala
