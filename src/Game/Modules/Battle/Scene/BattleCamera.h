/*
 * Keeps five camera shots, filled from the scene's fields, and offers a slide to each of them. The
 * named slides all pass their shot to SlideTo, which ends any slide still running, so callers need
 * not stop one before starting another.
 */
#pragma once

#include "Engine/Tween/Curve.h"
#include "Game/Modules/Battle/Scene/TransformData.h"

namespace Zorvala {

class AnimationShaker;

/// Slides the battle's camera between its shots, and shakes it. The latest slide wins.
class BattleCamera : public Component {
public:
    static constexpr Ease kUsualEase = Ease::InOutQuad;

    /// Also ends, short of the shot, when a later slide takes over.
    Task<> SlideTo(const TransformData& shot, float duration, Ease ease = kUsualEase);
    Task<> SlideToStartMode(float duration, Ease ease = kUsualEase) {
        return SlideTo(_startTransformData, duration, ease);
    }
    Task<> SlideToBattleMode(float duration, Ease ease = kUsualEase) {
        return SlideTo(_battleTransformData, duration, ease);
    }
    Task<> SlideToCatchMode(float duration, Ease ease = kUsualEase) {
        return SlideTo(_catchTransformData, duration, ease);
    }
    Task<> SlideToCatchAir(float duration, Ease ease = kUsualEase) {
        return SlideTo(_catchAirTransformData, duration, ease);
    }
    Task<> SlideToCatchGround(float duration, Ease ease = kUsualEase) {
        return SlideTo(_catchGroundTransformData, duration, ease);
    }

    // Does nothing when the scene has no shaker set, as with ShakeLite.
    void Shake();
    void ShakeLite();

    void DeclareFields(Fields& fields) override;

private:
    // Places the camera at the start shot without a slide, so the fields must be filled before
    // this runs.
    void OnCreate() override { _startTransformData.ApplyDataToTransformLocal(GetNode(), false); }

    // Positions are relative to the node's parent, so moving the parent moves all the shots.
    TransformData _startTransformData;
    TransformData _battleTransformData;
    TransformData _catchTransformData;
    TransformData _catchAirTransformData;
    TransformData _catchGroundTransformData;
    Ref<AnimationShaker> _shaker;
    Ref<AnimationShaker> _shakerLite;
};

}  // namespace Zorvala
