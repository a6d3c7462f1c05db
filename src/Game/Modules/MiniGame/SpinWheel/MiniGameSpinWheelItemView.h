#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/Ui/Wheel/PieView.h"

namespace Zorvala {

class InstanceResource;
class ZorvalaResourceIconView;

/// What stands on one slice of the prize wheel: its resource, and its nails on the rim.
class MiniGameSpinWheelItemView : public Component {
public:
    void SetResource(const Ref<InstanceResource>& resource);
    /// Spaces that many nails evenly, from the slice's leading edge.
    void SetNail(const PieModel& model, int count);
    void DeclareFields(Fields& fields) override;

    Ref<ZorvalaResourceIconView> IconView;
    Ref<Node> Nail;

private:
    std::vector<Ref<Node>> _nailPool;
};

}  // namespace Zorvala
