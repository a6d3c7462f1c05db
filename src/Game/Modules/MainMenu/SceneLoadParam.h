#pragma once

#include <string>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Task.h"

namespace Zorvala {

/// One scene change. A hook that needs a payload, such as the battle to fight, carries it with it.
struct SceneLoadParam {
    std::string SceneName;
    /// Replace the scene even when it is the current one.
    bool ForceReload = false;
    /// Once the screen is covered.
    Callback<> SceneLoadStart;
    Callback<Task<>()> ScenePreLoad;
    /// With the new scene loaded and the screen still covered.
    Callback<Task<>()> ScenePostLoad;
    /// After the cover has gone, and also when there was nothing to load.
    Callback<> SceneLoadEnd;
};

}  // namespace Zorvala
