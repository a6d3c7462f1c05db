/*
 * Plays a sprite sequence on an interface image, on top of the base class's frame index and loop
 * settings. When a run finishes, Finish calls Stop, which by default also hides the image.
 */
#include "Game/Util/UiSpriteSequenceAnimation.h"

#include "Engine/Ui/Image.h"

namespace Zorvala {

ZORVALA_COMPONENT(UiSpriteSequenceAnimation);

void UiSpriteSequenceAnimation::Play(bool loop) {
    if (Begin(loop)) ShowFrame();
}

void UiSpriteSequenceAnimation::Stop(bool disable) {
    if (disable && _disableImageOnStop) Image->SetEnabled(false);
    _play = false;
}

void UiSpriteSequenceAnimation::NextFrame() {
    // With 5 frames and a loop index of 2, the step after frame 4 shows frame 2 when looping and
    // stays on 4 otherwise.
    if (++_index >= FrameCount()) _index = _loop ? _loopIndex : FrameCount() - 1;
    ShowSprite();
}

void UiSpriteSequenceAnimation::Reset() {
    _index = 0;
    ShowSprite();
}

void UiSpriteSequenceAnimation::DeclareFields(Fields& fields) {
    SpriteSequence::DeclareFields(fields);
    fields.Optional("setNativeSize", _setNativeSize);
    fields.Optional("loopIndex", _loopIndex);
    fields.Optional("disableImageOnStop", _disableImageOnStop);
}

void UiSpriteSequenceAnimation::ShowFrame() {
    ShowSprite();
    if (_setNativeSize) Image->SetNativeSize();
}

}  // namespace Zorvala
