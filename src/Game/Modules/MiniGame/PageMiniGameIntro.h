#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Data/InstanceMiniGame.h"
#include "Game/Modules/Gachapon/GachaponBallData.h"

namespace Zorvala {

class BaseAnimation;
class ParticleEmitter;
class UiSpriteSequenceAnimation;

struct PageMiniGameIntroParam : ZorvalaPageParam<> {
    Ref<InstanceMiniGame> MiniGame;
    std::optional<GachaponBallData> GachaponBall;
    /// Called once the wipe covers the screen.
    Callback<> ScreenWipedOutCallback;
};

/// The capsule that drops in and bursts open before every mini game. It closes itself.
class PageMiniGameIntro : public ZorvalaPage<PageMiniGameIntroParam> {
public:
    void DeclareFields(Fields& fields) override;
    Task<> TransitInAsync() override;
    /// Plays the sequence again.
    void Test() { TransitInAsync().Forget(); }

private:
    Ref<BaseAnimation> _backingAni, _ballDropAni, _wipeOutAni;
    Ref<UiSpriteSequenceAnimation> _ballFlipAni;
    Ref<ParticleEmitter> _rayVfxAni;
    // Milliseconds, each after the one before.
    int _ballDropDelay = 0, _ballFlipDelay = 0, _rayVfxDelay = 0, _wipeOutDelay = 0, _callbackDelay = 0;
};

}  // namespace Zorvala
