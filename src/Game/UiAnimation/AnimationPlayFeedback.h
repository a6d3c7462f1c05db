#pragma once

#include "Game/UiAnimation/EffectAnimation.h"

namespace Zorvala {

class FeedbackPlayer;

/// Plays a feedback player on the way in and stops it on the way out.
class AnimationPlayFeedback : public EffectAnimation {
public:
    void DeclareFields(Fields& fields) override;

    bool PlayOnIn = false;
    bool StopOnOut = false;
    Ref<FeedbackPlayer> Player;

private:
    void Trigger(Direction direction) override;
};

}  // namespace Zorvala
