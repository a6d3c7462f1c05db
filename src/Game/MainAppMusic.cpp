/*
 * Fades the background music out and starts the track that suits the lobby, the free roll's or the
 * ordinary one. The two methods share the fade-out player and _currentBgm, the record of which
 * track is on. Starting waits for a running fade before it reads that record.
 */
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Feedback/TrackFadeStep.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Platform/Prefs/Prefs.h"

namespace Zorvala {
namespace {

/// The step of the fade-out that brings the music channel back to the player's volume.
constexpr size_t kRestoreVolumeStep = 2;

void AimAtPlayersVolume(const FeedbackPlayer& fadeOut) {
    // A fade-out with fewer than three steps, or with another kind of step in third place, is left
    // as it is.
    if (fadeOut.Steps().size() <= kRestoreVolumeStep) return;
    if (const auto restore = fadeOut.Steps()[kRestoreVolumeStep].As<TrackFadeStep>()) {
        // Read before each fade, so a changed setting counts: with 0.4 stored the step ends at
        // 0.4, with nothing stored at 1.
        restore->FinalVolume = World::Get<SealedPrefs>().GetFloat("SOUND_BGM_VOLUME", 1);
    }
}

}  // namespace

void MainApp::StopBGM(Callback<> callback) {
    if (BgmFadeOut && !BgmFadeOut->IsPlaying()) {
        BgmFadeOut->Completed.Add(BgmFadeOut, [fadeOut = BgmFadeOut.Get(), callback = std::move(callback)] {
            // Each stop adds its own handler, so the old one has to go or the next fade would run
            // this callback again.
            fadeOut->Completed.Clear();
            callback();
        });
        AimAtPlayersVolume(*BgmFadeOut);
        BgmFadeOut->Play();
    }
    // Set at once and not at the end of the fade, so that a later PlayLobbyBGMAsync finds no track
    // on and starts one.
    _currentBgm = BgmState::None;
}

Task<> MainApp::PlayLobbyBGMAsync() {
    co_await WaitWhile([this] { return BgmFadeOut && BgmFadeOut->IsPlaying(); });
    const bool isOn = GachaponInventory::IsFreeRoll() ? BgmFreeRoll && _currentBgm == BgmState::FreeRoll
                                                      : _currentBgm == BgmState::Lobby;
    if (isOn) co_return;

    GachaponInventory::Instance().FreeRollUpdated();
    // A free roll without a track of its own falls back to the lobby's.
    const BgmState wanted = GachaponInventory::IsFreeRoll() && BgmFreeRoll ? BgmState::FreeRoll : BgmState::Lobby;
    if (const auto machine = GachaponController::Instance()) machine->PlayBGM();
    _currentBgm = wanted;
}

}  // namespace Zorvala
