#include "Game/Runtime/SceneManager/BaseSceneManager.h"

#include "Engine/Scene/Scenes.h"

namespace Zorvala {
namespace {

constexpr const char* kLoadingScene = "LoadingScene";

}  // namespace

void BaseSceneManager::LoadScene(const std::string& sceneName) {
    World::Get<Scenes>().Load(sceneName);
}

Task<bool> BaseSceneManager::LoadSceneAsync(std::string sceneName, bool forceReload) {
    if (_isLoadingScene || (!forceReload && _currentSceneName == sceneName)) co_return false;
    const ScopeGuard loading = RaiseFlag(_isLoadingScene);
    const std::string previous = _currentSceneName.empty() ? World::Get<Scenes>().ActiveScene() : _currentSceneName;
    co_await ShowLoadingSceneAsync();
    co_await UnloadSceneAsync(previous);
    co_await World::Get<Scenes>().LoadAdditiveAsync(sceneName);
    co_await HideLoadingSceneAsync();
    _currentSceneName = sceneName;
    co_return true;
}

Task<> BaseSceneManager::UnloadSceneAsync(std::string sceneName) {
    return World::Get<Scenes>().UnloadAsync(std::move(sceneName));
}

Task<> BaseSceneManager::ShowLoadingSceneAsync() {
    return World::Get<Scenes>().LoadAdditiveAsync(kLoadingScene);
}

Task<> BaseSceneManager::HideLoadingSceneAsync() {
    return UnloadSceneAsync(kLoadingScene);
}

}  // namespace Zorvala
