#include "Game/UiAnimation/AnimationUiImageColor.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationUiImageColor);

AnimationUiImageColor::AnimationUiImageColor()
    : PropertyAnimation([](Graphic& image) { return image.Color(); },
                        [](Graphic& image, Color color) { image.SetColor(color); }, Ease::InOutCubic,
                        Ease::InOutCubic) {
    _inValue = _outValue = {0, 0, 0, 0};
}

}  // namespace Zorvala
