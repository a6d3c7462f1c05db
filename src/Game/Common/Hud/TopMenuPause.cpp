/*
 * Moves a pause id of the top HUD between owners and gives it back once, since taking it out
 * leaves kNone behind.
 */
#include "Game/Common/Hud/TopMenuPause.h"

#include "Engine/Core/Guard.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/MainApp.h"

namespace Zorvala {

TopMenuPause TopMenuPause::Take() {
    const auto topMenu = MainApp::Instance().TopMenuView();
    // With no HUD to pause, kNone turns the later Release into a no-op.
    return Adopt(topMenu ? topMenu->PauseUpdate() : kNone);
}

TopMenuPause TopMenuPause::Adopt(int id) {
    TopMenuPause pause;
    pause._topMenu = MainApp::Instance().TopMenuView();
    pause._id = id;
    return pause;
}

TopMenuPause& TopMenuPause::operator=(TopMenuPause&& other) noexcept {
    // The id held so far goes back first; overwriting it would leave the HUD paused.
    Release();
    _topMenu = other._topMenu;
    _id = other.HandOver();
    return *this;
}

void TopMenuPause::Release() {
    const int id = HandOver();
    if (id == kNone || !_topMenu || MainApp::Quitting()) return;
    Guarded("Resuming the top HUD", [&] { _topMenu->ResumeUpdate(id); });
}

}  // namespace Zorvala
