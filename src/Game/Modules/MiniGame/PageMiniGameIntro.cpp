/*
 * Plays a fixed sequence of overlapping effects, then calls its opener back and closes itself. The
 * configured delays set the pace, not the lengths of the effects, because each effect is started
 * without being awaited.
 */
#include "Game/Modules/MiniGame/PageMiniGameIntro.h"

#include "Engine/Core/Wait.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Game/Util/UiSpriteSequenceAnimation.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageMiniGameIntro);

void PageMiniGameIntro::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("backingAni", _backingAni);
    fields.Required("ballDropDelay", _ballDropDelay);
    fields.Required("ballDropAni", _ballDropAni);
    fields.Required("ballFlipDelay", _ballFlipDelay);
    fields.Required("ballFlipAni", _ballFlipAni);
    fields.Required("rayVfxDelay", _rayVfxDelay);
    fields.Required("rayVfxAni", _rayVfxAni);
    fields.Required("wipeOutDelay", _wipeOutDelay);
    fields.Required("wipeOutAni", _wipeOutAni);
    fields.Required("callbackDelay", _callbackDelay);
}

Task<> PageMiniGameIntro::TransitInAsync() {
    _backingAni->TransitInAsync().Forget();
    // The delays add up: a drop delay of 300 and a flip delay of 500 start the flip 800 ms after
    // the backing.
    co_await Delay(_ballDropDelay);
    _ballDropAni->TransitInAsync().Forget();
    co_await Delay(_ballFlipDelay);
    _ballFlipAni->Play();
    co_await Delay(_rayVfxDelay);
    _rayVfxAni->Play();
    co_await Delay(_wipeOutDelay);
    _wipeOutAni->TransitInAsync().Forget();
    co_await Delay(_callbackDelay);
    // Runs before the close is asked for, so this page is still up during the callback.
    Data().ScreenWipedOutCallback();
    // Only queued: the close cannot run before this transit has ended.
    ClosePage();
}

}  // namespace Zorvala
