/*
 * Copies a node's local pose into the struct or back again; both directions return the struct, so
 * calls can be chained.
 */
#include "Game/Modules/Battle/Scene/TransformData.h"

namespace Zorvala {

TransformData& TransformData::ApplyTransformLocalToData(const Ref<Node>& node) {
    Position = node->LocalPosition();
    Rotation = node->EulerAngles();
    Scale = node->Scale();
    return *this;
}

const TransformData& TransformData::ApplyDataToTransformLocal(const Ref<Node>& node, bool includeScale) const {
    node->SetLocalPosition(Position);
    node->SetEulerAngles(Rotation);
    if (includeScale) node->SetScale(Scale);
    return *this;
}

void TransformData::DeclareFields(Fields& fields) {
    fields.Required("position", Position);
    fields.Optional("angles", Rotation);
    // Data that leaves this out keeps the default scale of 1 on each axis.
    fields.Optional("scaling", Scale);
}

}  // namespace Zorvala
