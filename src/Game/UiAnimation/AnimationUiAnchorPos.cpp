#include "Game/UiAnimation/AnimationUiAnchorPos.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationUiAnchorPos);

AnimationUiAnchorPos::AnimationUiAnchorPos()
    : PropertyAnimation([](Node& node) { return node.AnchoredPosition(); },
                        [](Node& node, Vec2 position) { node.SetAnchoredPosition(position); }) {}

}  // namespace Zorvala
