/*
 * Keeps the machine's surroundings in step with the game: free-roll mode changes the music, the
 * menus and the lobby's HUD, and a counter moves the pets between idle and emote.
 * CheckFreeRollMode compares the stored mode with the inventory's and switches on a difference.
 * EmoteCheck takes one step per call, including the call that DoEmote makes.
 */
#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/UiAnimation/BaseAnimation.h"

// Free-roll mode, the music, and what the pets do around the machine.
namespace Zorvala {

void GachaponController::CheckFreeRollMode() {
    if (_freeRollCheckCounter > 0 || !_gachapon || IsDestroyed()) return;
    Menu()->SetGachapon(_gachapon);
    if (GachaponInventory::IsFreeRoll() == _isFreeRollMode) return;
    // Flipped before either method runs, because the callback in PlayBGM reads this flag to choose
    // the music.
    _isFreeRollMode = !_isFreeRollMode;
    _isFreeRollMode ? PlayFreeRollMode() : StopFreeRollMode();
}

// Pauses nest: with the counter at 2, the first call leaves 1 and the check still returns early,
// and the second lets it through. The floor at 0 absorbs a surplus resume.
void GachaponController::ResumeFreeRollCheck() {
    _freeRollCheckCounter = std::max(_freeRollCheckCounter - 1, 0);
    CheckFreeRollMode();
}

void GachaponController::PlayFreeRollMode() {
    PlayBGM();
    _freeRollAnimation->TransitInAsync().Forget();
    _freeRollVfx->Play();
    Menu()->HideTopMenu();
    Menu()->HideSideMenu();
    if (const auto lobby = PageManager::Find<PageLobby>()) {
        lobby->HideTopHud();
        lobby->HideMachineButtons();
    }
    MainApp::Instance().PlayLobbyBGM();
}

void GachaponController::StopFreeRollMode() {
    _freeRollAnimation->TransitOutAsync().Forget();
    _freeRollVfx->Stop();
    if (_sfxCheer) _sfxCheer->Play();
    Menu()->ShowTopMenu();
    Menu()->ShowSideMenu();
    if (const auto lobby = PageManager::Find<PageLobby>()) {
        lobby->ShowTopHud();
        lobby->ShowMachineButtons();
    }
    PlayBGM();
}

// Outside free-roll mode and without a loaded environment, the old music stops and no other is
// started here.
void GachaponController::PlayBGM() {
    // The choice waits for the end of the fade, because a request made during a fade is dropped.
    MainApp::Instance().StopBGM({this, [this] {
                                     if (_isFreeRollMode) {
                                         _freeRollBGM->Play();
                                     } else if (const auto environment = LoadedEnvironment()) {
                                         environment->Bgm()->Play();
                                     }
                                 }});
}

void GachaponController::ShowPets() {
    constexpr float kDropSeconds = 0.5f, kSecondsApart = 0.1f;
    if (const auto environment = LoadedEnvironment()) {
        environment->AnimationPetIn(kDropSeconds, kSecondsApart, Ease::OutBounce, Ease::OutCubic);
    }
}

// The larger request wins, not the sum: with 3 ticks pending, asking for 5 gives 5, and asking for
// 2 keeps 3.
void GachaponController::DoEmote(int numberTick) {
    _emoteCounter = std::max(_emoteCounter, numberTick);
    EmoteCheck();
}

// From idle, DoEmote(2) starts the emote at once; the next two calls count down to 0, and the one
// after returns the pets to idle. A new request in between prolongs the emote state without
// playing the animation again.
void GachaponController::EmoteCheck() {
    if (_disableEmoteCheck || GachaponInventory::IsFreeRoll()) return;
    const Ref<GachaponEnvironment> environment = LoadedEnvironment();
    if (_isIdle) {
        ++_currentSleepTimer;
        if (_emoteCounter > 0) {
            _isIdle = false;
            if (environment) environment->PlayEmote();
        } else if (_currentSleepTimer > SleepMinStart) {
            _currentSleepTimer = 0;
            if (!environment) return;
            World::Get<CosmeticRandom>().Chance(0.5f) ? environment->PlayRandomIdle(1)
                                                      : environment->PlayRandomSleep(1);
        }
    } else if (_emoteCounter > 0) {
        --_emoteCounter;
    } else {
        _isIdle = true;
        // Restarts the count, so the time before the emote does not bring the next random idle or
        // sleep forward.
        _currentSleepTimer = 0;
        if (environment) environment->PlayIdleIfAlive();
    }
}

}  // namespace Zorvala
