/*
 * Takes the game from launch to the start scene in one coroutine that Start sets going and does
 * not await. The order is canvas, splash, transition, scene load and then the sound settings. When
 * the scene is destroyed, the textures of its images are offered to the renderer for release.
 */
#include "Game/Core/SetupScene.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/MainMenu/TransitionView.h"
#include "Game/Modules/StartScene/PageSplash.h"
#include "Platform/Prefs/Prefs.h"

namespace Zorvala {
namespace {

// A missing key counts as switched on at full volume 1. The stored flag means "on", so it is
// negated for SetMuted.
void ApplyStoredSetting(AudioChannel channel, const std::string& onKey, const std::string& volumeKey) {
    const Prefs& prefs = World::Get<SealedPrefs>();
    World::Get<Audio>().SetMuted(channel, !prefs.GetBool(onKey, true));
    World::Get<Audio>().SetVolume(channel, prefs.GetFloat(volumeKey, 1));
}

}  // namespace

ZORVALA_COMPONENT(SetupScene);

void SetupScene::DeclareFields(Fields& fields) {
    fields.Required("mainUiCanvas", _mainUiCanvas);
    fields.Required("bgmFadeOut", _bgmFadeOut);
}

void SetupScene::OnDestroy() {
    Renderer* renderer = World::Find<Renderer>();
    // The renderer may be gone by the time the scene is destroyed, and then there is nothing left
    // to release.
    if (!renderer) return;
    for (const Ref<Image>& image : GetNode()->GetComponentsInChildren<Image>(true)) {
        if (image->Sprite() && image->Sprite()->Texture) renderer->LetGoWhenUnused(*image->Sprite()->Texture);
    }
}

Task<> SetupScene::InitAsync() {
    MainApp& app = MainApp::Instance();
    Scenes& scenes = World::Get<Scenes>();
    // The canvas is set up once: if the app already has one, that one stays in use. The fade-out
    // player below is replaced on each run.
    if (!app.MainUiCanvas()) {
        scenes.KeepAcrossScenes(_mainUiCanvas->GetNode());
        _mainUiCanvas->Init(CameraManager::Instance().UiCamera());
        app.SetMainUiCanvas(_mainUiCanvas);
        if (MainApp::AppConfig()->EnableDebugConsole) Instantiate("Widget/DebugPanel", _mainUiCanvas->GetNode());
    }
    scenes.KeepAcrossScenes(_bgmFadeOut->GetNode());
    app.BgmFadeOut = _bgmFadeOut;

    // If the splash is cleared, this wait ends as cancelled and none of the steps below run.
    co_await PageManager::WaitUntilPageIsRemoved(PageManager::Instance().OpenPage<PageSplash>(PageLayer::Dialogue));
    co_await app.MainUiCanvas()->UiTransitionView->TransitInAsync();
    scenes.Load("StartScene");
    LoadSoundSetting();
    LoadBGMSetting();
}

void SetupScene::LoadSoundSetting() {
    MainApp::Log("LoadSoundSetting");
    // Effects and interface sounds share one pair of keys, so they are switched and scaled
    // together.
    for (const AudioChannel channel : {AudioChannel::Sfx, AudioChannel::Ui}) {
        ApplyStoredSetting(channel, "SOUND_SFX_ON", "SOUND_SFX_VOLUME");
    }
}

void SetupScene::LoadBGMSetting() {
    MainApp::Log("LoadBGMSetting");
    ApplyStoredSetting(AudioChannel::Music, "SOUND_BGM_ON", "SOUND_BGM_VOLUME");
}

}  // namespace Zorvala
