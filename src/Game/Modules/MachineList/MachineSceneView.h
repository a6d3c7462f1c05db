#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstanceGachapon;
class VantorImage;

/// A machine's picture in its landscape, as the ground for its environment outside the lobby.
class MachineSceneView : public Component {
public:
    void SetUi(const Ref<InstanceGachapon>& machine);

    void DeclareFields(Fields& fields) override;

private:
    Ref<VantorImage> _background, _machine;
};

}  // namespace Zorvala
