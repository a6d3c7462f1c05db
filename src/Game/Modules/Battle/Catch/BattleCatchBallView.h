#pragma once

#include "Engine/Tween/Curve.h"
#include "Game/Modules/Battle/Scene/TransformData.h"

namespace Zorvala {

class FeedbackPlayer;
class ParticleEmitter;

/// The ball that is thrown at a pet: its flight, its fall, its wobbling and its effects.
class BattleCatchBallView : public Component {
public:
    void Hide() { SetVisible(false); }
    void Show() { SetVisible(true); }
    /// Hides the ball and puts it back into the thrower's hand.
    void Reset();

    /// The angle is in degrees; 90 is a straight throw.
    Task<> FlyOutAsync(int rarity, float angle);
    Task<> DropAsync();
    Task<> ShakeAsync(int count);

    void StopTrail();
    void PlayCatchVfx();
    void PlayCatch2Vfx();
    void PlayBeamVfx();
    /// The ball bursts.
    void PlayFailVfx();

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override { Reset(); }
    void SetVisible(bool visible);
    void StartFlight(float angle);

    Ref<Node> _meshTransform;
    /// One for each rarity, from 1 on.
    std::vector<Ref<Node>> _catchMeshes;
    Ref<Node> _shadow;
    TransformData _startTransformData, _airTransformData, _groundTransformData;

    float _flyDuration = 1;
    // World heights: where the flight ends, and its peak.
    float _flyY = 0;
    float _flyYMid = 0;
    float _flyMaxMidX = 0;
    Curve _flyZEase = Ease::OutCubic, _flyScaleEase = Ease::OutQuad, _flyRotateEase = Ease::OutQuad;

    float _dropDuration = 1;
    Curve _dropEase = Ease::OutBounce;

    float _shakeDuration = 0.5f;
    float _shakeDelayInterval = 0.25f;
    /// In degrees.
    float _shakeStrength = 30;
    int _shakeVibrato = 3;

    Ref<ParticleEmitter> _trail, _failedVfx, _catchVfx, _catch2Vfx, _beamVfx;
    Ref<FeedbackPlayer> _shakeSfx;
};

}  // namespace Zorvala
