/*
 * Opens the start, account and menu pages for the gallery, each from an entry that can be run by
 * its page's name. Some entries go through the app's own navigation, others open the page directly
 * as an overlay.
 */
#include "Dev/Scripts.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Account/PageForgetEmailPassword.h"
#include "Game/Modules/Account/PagePlayerProfile.h"
#include "Game/Modules/MainMenu/PageAppSettingMenu.h"
#include "Game/Modules/MainMenu/PageMenu.h"

namespace Zorvala {

ZORVALA_GALLERY(PageStart) {
    MainApp::Instance().ExitToStartPage();
    // Leaving for the start page takes time, so the entry ends only once the start button can be
    // found.
    game.Until("the start button", [&] { return bool(game.FindButton("start")); });
}

ZORVALA_GALLERY(PageAccountLogin) {
    MainApp::Instance().Logout();
}

ZORVALA_GALLERY(PageForgetEmailPassword) {
    PageOpening::OpenSimpleZorvalaPage<PageForgetEmailPassword>("robin@example.com", PageLayer::Overlay);
}

ZORVALA_GALLERY(PageGenderSelection) {
    // The task is let go, since it may last until the player has answered.
    AccountManager::Instance().ShowGenderSelectionPage(GenderType::Female).Forget();
}

/// The prepared player, once the gender question has been answered.
ZORVALA_GALLERY(PagePlayerProfile) {
    // Works on a copy, so the signed-in player's own gender stays as it was.
    SGameUser user = AccountManager::Instance().Player()->SGameUser();
    user.Gender = GenderType::Female;
    PageOpening::OpenSimpleZorvalaPage<PagePlayerProfile>(MakeRef<InstancePlayer>(user), PageLayer::Overlay);
}

ZORVALA_GALLERY(PageMenu) {
    PageOpening::OpenPage<PageMenu>({.CloseOnBaseClicked = true}, PageLayer::Overlay);
}

ZORVALA_GALLERY(PageAppSettingMenu) {
    PageOpening::OpenPage<PageAppSettingMenu>(PageLayer::Overlay);
}

}  // namespace Zorvala
