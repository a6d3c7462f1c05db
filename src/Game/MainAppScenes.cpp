/*
 * Changes scenes behind a transition view, one change at a time. GoToScene starts LoadSceneAsync
 * without waiting for it; that method covers the screen, lets ChangeSceneAsync do the work and
 * uncovers it again. The callbacks in the parameter run in the order start, preload, postload,
 * end.
 */
#include "Engine/Core/Guard.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/MainMenu/TransitionView.h"

namespace Zorvala {

Task<> MainApp::LoadSceneAsync(SceneLoadParam param) {
    while (_sceneInTransit) co_await NextFrame();
    // Compared only after the wait, so the name is the one that the previous change left. Nothing
    // is awaited between that wait and the raised flag, so two waiting calls do not both go ahead.
    if (param.ForceReload || _currentLoadedScene != param.SceneName) {
        const ScopeGuard inTransit = RaiseFlag(_sceneInTransit);
        const ScopeGuard blocker = BlockInput();
        StopBGM();
        co_await _mainUiCanvas->SceneTransitionView->TransitInAsync();
        try {
            co_await ChangeSceneAsync(param);
        } catch (...) {
            // The error stops here so that the transition still goes out; otherwise the screen
            // would stay covered.
            ReportError("The change to " + param.SceneName, std::current_exception());
        }
        co_await _mainUiCanvas->SceneTransitionView->TransitOutAsync();
    }
    // Runs after a failed change too, and when the scene was already loaded. The guards have ended
    // with the block above.
    param.SceneLoadEnd();
}

Task<> MainApp::ChangeSceneAsync(SceneLoadParam param) {
    param.SceneLoadStart();
    co_await UnloadCurrentSceneAsync();
    co_await param.ScenePreLoad();
    // The unload has cleared the name, so a forced reload of the current scene passes this test
    // and loads again. An empty name equals the cleared one and loads nothing.
    if (_currentLoadedScene != param.SceneName) {
        if (!param.SceneName.empty()) co_await World::Get<Scenes>().LoadAsync(param.SceneName);
        SetCurrentScene(param.SceneName);
    }
    co_await param.ScenePostLoad();
}

void MainApp::GoToScene(SceneLoadParam param) {
    LoadSceneAsync(std::move(param)).Forget();
}

Task<> MainApp::UnloadCurrentSceneAsync() {
    _currentLoadedScene.clear();
    return {};
}

void MainApp::ClearUi() {
    PageManager::Instance().ClearPages();
}

}  // namespace Zorvala
