#include "Game/UiAnimation/AnimationUiDeltaSize.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationUiDeltaSize);

AnimationUiDeltaSize::AnimationUiDeltaSize()
    : PropertyAnimation([](Node& node) { return node.SizeDelta(); },
                        [](Node& node, Vec2 sizeDelta) { node.SetSizeDelta(sizeDelta); }) {}

}  // namespace Zorvala
