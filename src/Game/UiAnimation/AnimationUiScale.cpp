/*
 * Gives the shared property animation a getter and setter for a node's scale.
 */
#include "Game/UiAnimation/AnimationUiScale.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationUiScale);

AnimationUiScale::AnimationUiScale()
    : PropertyAnimation([](Node& node) { return node.Scale(); }, [](Node& node, Vec3 scale) { node.SetScale(scale); }) {
}

}  // namespace Zorvala
