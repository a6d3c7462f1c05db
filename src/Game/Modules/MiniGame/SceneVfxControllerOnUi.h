#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Camera;

/// Keeps a page's effect cameras in the camera stack, over the UI, for as long as the page lives.
class SceneVfxControllerOnUi : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Camera> _vfxCamera, _overVfxCamera;
};

}  // namespace Zorvala
