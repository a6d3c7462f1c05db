#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// A stored local pose: a camera shot, or where something rests.
struct TransformData {
    TransformData& ApplyTransformLocalToData(const Ref<Node>& node);
    const TransformData& ApplyDataToTransformLocal(const Ref<Node>& node, bool includeScale) const;

    void DeclareFields(Fields& fields);

    Vec3 Position;
    /// In degrees.
    Vec3 Rotation;
    Vec3 Scale = Vec3::All(1);
};

}  // namespace Zorvala
