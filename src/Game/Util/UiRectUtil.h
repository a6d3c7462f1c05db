#pragma once

#include "Engine/Scene/Node.h"

/// Conversions between the pointer, the world and the interface.
namespace Zorvala::UiRectUtil {

/// Where the finger is, plus `offset`, in the node's own space. Without a touch the screen's origin stands in for it.
Vec2 GetPointerLocalPosition(const Ref<Node>& rect, Vec2 offset = {});
/// `holder` is the target's parent.
void SetPositionToPointer(const Ref<Node>& target, const Ref<Node>& holder, Vec2 offset = {});
/// The point of the interface that lies over a point of the main camera's world.
Vec3 WorldToUISpace(Vec3 worldPos);
/// Makes `target` cover `source` exactly, wherever either is in the tree.
void FitTo(const Ref<Node>& target, const Ref<Node>& source);
/// Clears the node's local position, scale and rotation.
void Reset(const Ref<Node>& rect);

}  // namespace Zorvala::UiRectUtil
