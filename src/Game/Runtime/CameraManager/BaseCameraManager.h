#pragma once

#include <vector>

#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

class Camera;

/// Keeps the cameras in stack order: the first is the base, and each later one draws over those before it.
class BaseCameraManager : public BaseManager<> {
public:
    // A camera that is listed already is neither added nor moved.
    void AddCamera(const Ref<Camera>& cam, bool updateCameraStack = true);
    void InsertCamera(int index, const Ref<Camera>& cam, bool updateCameraStack = true);
    void RemoveCamera(const Ref<Camera>& cam, bool updateCameraStack = true);
    /// Drops destroyed cameras and gives the others their depths.
    void UpdateCameraStack();

    const Ref<Camera>& BaseCamera() const { return _baseCamera; }

private:
    std::vector<Ref<Camera>> _cameras;
    Ref<Camera> _baseCamera;
};

}  // namespace Zorvala
