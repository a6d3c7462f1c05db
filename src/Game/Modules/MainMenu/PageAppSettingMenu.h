#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class Slider;
class VantorToggle;

/// The settings: sound, the player's id, the help links, and the account's e-mail, password and logout.
class PageAppSettingMenu : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;

protected:
    void Start() override;

private:
    void UpdateAccountButtons();
    void CopyUserId();
    void LogoutClicked();
    void Logout();

    Ref<ZorvalaButton> _closeButton;
    Ref<VantorToggle> _soundToggle;
    Ref<VantorToggle> _bgmToggle;
    Ref<Slider> _volumeSlider;
    Ref<Slider> _bgmSlider;
    Ref<ZorvalaButton> _csButton;
    Ref<ZorvalaButton> _privacyButton;
    Ref<ZorvalaButton> _userIdButton;
    Ref<Text> _userIdLabel;
    Ref<ZorvalaButton> _changePasswordButton;
    Ref<ZorvalaButton> _bindEmailButton;
    Ref<ZorvalaButton> _deleteAccountButton;
    bool _isLoggingOut = false;
};

}  // namespace Zorvala
