/*
 * Holds an ordered list of distinct cameras and turns each one's position into its depth. Callers
 * making several changes can pass false and update the stack once at the end.
 */
#include "Game/Runtime/CameraManager/BaseCameraManager.h"

#include "Engine/Render/Camera.h"

namespace Zorvala {

void BaseCameraManager::AddCamera(const Ref<Camera>& cam, bool updateCameraStack) {
    InsertCamera(static_cast<int>(_cameras.size()), cam, updateCameraStack);
}

void BaseCameraManager::InsertCamera(int index, const Ref<Camera>& cam, bool updateCameraStack) {
    if (std::find(_cameras.begin(), _cameras.end(), cam) != _cameras.end()) return;
    // With three cameras, index 9 becomes 3 and appends, and index -2 becomes 0.
    _cameras.insert(_cameras.begin() + std::clamp<int>(index, 0, _cameras.size()), cam);
    if (updateCameraStack) UpdateCameraStack();
}

void BaseCameraManager::RemoveCamera(const Ref<Camera>& cam, bool updateCameraStack) {
    // An unlisted camera changes nothing, while null goes on to the update, which drops dead
    // entries.
    if (cam && std::erase(_cameras, cam) == 0) return;
    if (updateCameraStack) UpdateCameraStack();
}

void BaseCameraManager::UpdateCameraStack() {
    std::erase(_cameras, nullptr);
    if (_cameras.empty()) return;
    _baseCamera = _cameras.front();
    for (size_t i = 0; i < _cameras.size(); ++i) _cameras[i]->Depth = static_cast<int>(i);
}

}  // namespace Zorvala
