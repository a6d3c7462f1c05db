/*
 * Plays a fixed run of scale tweens on one node, 0.7 seconds in all, pausing after each for as
 * long as it lasts. A new call resets the token, which makes the earlier call stop at its next
 * check.
 */
#include "Game/UiAnimation/AnimationUiWobbleScale.h"

#include "Engine/Tween/Tween.h"

namespace Zorvala {
namespace {

struct WobbleStep {
    float Scale;
    float Seconds;
    Ease Easing;
};

}  // namespace

ZORVALA_COMPONENT(AnimationUiWobbleScale);

void AnimationUiWobbleScale::DeclareFields(Fields& fields) {
    fields.Optional("initialScale", _initialScale);
    fields.Optional("midScale", _midScale);
    fields.Optional("finalScale", _finalScale);
    fields.Optional("target", _rect);
}

Task<> AnimationUiWobbleScale::WobbleAsync() {
    const CancelToken token = _token.ResetToken();
    const Ref<Node> rect = _rect ? _rect.Lock() : GetNode();
    const WobbleStep steps[] = {
        {_initialScale, 0.1f, Ease::OutCubic}, {_midScale, 0.2f, Ease::InCubic}, {_finalScale, 0.4f, Ease::OutElastic}};
    Tween::KillAll(rect);
    for (const WobbleStep& step : steps) {
        Tween::Scale(rect, step.Scale, step.Seconds, step.Easing);
        co_await DelaySeconds(step.Seconds);
        // Checked after the wait, so that a superseded call starts no further step on a node that
        // its successor is now scaling.
        if (token.IsCancelled()) break;
    }
}

}  // namespace Zorvala
