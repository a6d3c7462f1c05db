/*
 * Ties the mini game's own music and a white cover to the page's transitions, and gives derived
 * games delayed automatic moves and a cheer. The way out brings back the lobby music if the game
 * had its own. Cover, music and cheer are optional fields, so each is tested before use.
 */
#include "Game/Modules/MiniGame/PageMiniGame.h"

#include "Engine/Core/Wait.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

void PageMiniGame::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Optional("whiteFade", _whiteFade);
    fields.Optional("bgm", _bgm);
    fields.Optional("sfxCheer", _sfxCheer);
}

void PageMiniGame::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    if (_bgm) MainApp::Instance().StopBGM({_bgm, &FeedbackPlayer::Play});
}

Task<> PageMiniGame::TransitInAsync() {
    if (_whiteFade) _whiteFade->TransitOutAsync().Forget();
    return ZorvalaPage::TransitInAsync();
}

void PageMiniGame::TransitOutStarted() {
    ZorvalaPage::TransitOutStarted();
    if (_bgm) MainApp::Instance().PlayLobbyBGM();
}

bool PageMiniGame::IsAutoPlay() const {
    return Data().AutoClose && AppConfig::AutoMiniGame();
}

void PageMiniGame::AutoPlayAfter(int milliseconds, Callback<> move) {
    // Automatic play is tested when the move is scheduled, not when the delay ends; switching it
    // off meanwhile does not cancel the move.
    if (IsAutoPlay()) MoveLaterAsync(milliseconds, std::move(move)).Forget();
}

Task<> PageMiniGame::MoveLaterAsync(int milliseconds, Callback<> move) {
    co_await Delay(milliseconds, Lifetime());
    move();
}

Task<> PageMiniGame::CelebrateAsync(PageHandle rewardPage) {
    co_await PageManager::WaitUntilPageTransitedIn(rewardPage);
    if (_sfxCheer) _sfxCheer->Play();
    co_await PageManager::WaitUntilPageIsRemoved(rewardPage);
}

}  // namespace Zorvala
