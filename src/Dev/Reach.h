#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

// What a finger can get at on the screen as it is now.
namespace Zorvala {

/// A screen point at which a touch lands on the node or within it; none when it is covered, clipped or hidden.
std::optional<Vec2> TouchPoint(const Ref<Node>& node);

/// The active nodes that take presses and are not disabled, in drawing order, whether or not they are in reach.
std::vector<Ref<Node>> PressableNodes();

/// The first text shown on the node; empty when there is none.
std::string CaptionOf(const Ref<Node>& node);

}  // namespace Zorvala
