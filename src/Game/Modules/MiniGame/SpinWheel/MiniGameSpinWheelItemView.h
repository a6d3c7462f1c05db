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
    /// Moves the icon under the slice's sector, where it stays as it stands.
    void SetToPieView(const Ref<PieView>& pie);
    void DeclareFields(Fields& fields) override;

    Ref<ZorvalaResourceIconView> IconView;
    Ref<Node> Nail;

private:
    void OnCreate() override;

    std::vector<Ref<Node>> _nailPool;
    /// Where the icon stands under this view, for a view filled again.
    Vec3 _iconPosition;
    Vec3 _iconScale;
};

}  // namespace Zorvala
