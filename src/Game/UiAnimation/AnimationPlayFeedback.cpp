#include "Game/UiAnimation/AnimationPlayFeedback.h"

#include "Engine/Feedback/FeedbackPlayer.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationPlayFeedback);

void AnimationPlayFeedback::DeclareFields(Fields& fields) {
    BaseAnimation::DeclareFields(fields);
    fields.Optional("playOnIn", PlayOnIn);
    fields.Optional("stopOnOut", StopOnOut);
    fields.Optional("player", Player);
}

void AnimationPlayFeedback::Trigger(Direction direction) {
    if (!Player) Player = GetComponent<FeedbackPlayer>();
    if (!Player) return;
    if (direction == Direction::In && PlayOnIn) Player->Play();
    if (direction == Direction::Out && StopOnOut) Player->Stop();
}

}  // namespace Zorvala
