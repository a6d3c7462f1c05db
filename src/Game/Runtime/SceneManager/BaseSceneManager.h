#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// The library's scene changer, which swaps scenes behind "LoadingScene". The game uses MainApp's covered change.
class BaseSceneManager : public Component {
public:
    void LoadScene(const std::string& sceneName);
    /// False when a load is running, or the scene is loaded already and no reload is forced.
    Task<bool> LoadSceneAsync(std::string sceneName, bool forceReload = false);
    Task<> UnloadSceneAsync(std::string sceneName);
    Task<> ShowLoadingSceneAsync();
    Task<> HideLoadingSceneAsync();

private:
    std::string _currentSceneName;
    bool _isLoadingScene = false;
};

}  // namespace Zorvala
