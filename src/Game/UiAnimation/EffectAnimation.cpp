/*
 * Times an effect by its direction's duration: it triggers the effect between the delays and never
 * waits on the effect itself.
 */
#include "Game/UiAnimation/EffectAnimation.h"

namespace Zorvala {

Task<> EffectAnimation::TransitAsync(Direction direction) {
    co_await BeginTransitAsync(direction);
    Trigger(direction);
    co_await Delay(ToMilliseconds(DurationOf(direction)));
    co_await EndTransitAsync(direction);
}

}  // namespace Zorvala
