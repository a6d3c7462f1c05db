/*
 * Stops a flip-book by hiding its image and clearing the flag that lets updates advance it.
 */
#include "Game/Util/SpriteSequenceAnimation.h"

#include "Engine/Ui/Image.h"

namespace Zorvala {

ZORVALA_COMPONENT(SpriteSequenceAnimation);

void SpriteSequenceAnimation::Stop() {
    Image->SetEnabled(false);
    _play = false;
}

}  // namespace Zorvala
