#include "Game/UiAnimation/AnimationUiImageFill.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationUiImageFill);

AnimationUiImageFill::AnimationUiImageFill()
    : PropertyAnimation([](Image& image) { return image.FillAmount(); },
                        [](Image& image, float amount) { image.SetFillAmount(amount); }, Ease::InOutCubic,
                        Ease::InOutCubic) {}

}  // namespace Zorvala
