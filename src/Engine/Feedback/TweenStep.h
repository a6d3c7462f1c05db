#pragma once

#include "Engine/Feedback/FeedbackStep.h"
#include "Engine/Tween/Tween.h"

namespace Zorvala {

/// `Position` is the anchored one, `Alpha` is that of a canvas group or else of a graphic, and `Shine` and `Flash` are
/// those of a graphic's material. For the last three `to` is the strength.
ZORVALA_ENUM(TweenedProperty, Scale, Position, Rotation, Alpha, Shine, Flash, Punch, Wiggle, Shake);

/// Tweens one property of a node to `to`, from `from` or else from where it is.
class TweenStep : public FeedbackStep {
public:
    void DeclareFields(Fields& fields) override;
    void Stop() override;

private:
    Task<> PerformAsync(CancelToken token) override;
    Tween StartTween(const Ref<Node>& node, Vec3 to, float seconds, const Curve& ease) const;

    Weak<Node> _target;
    TweenedProperty _property = TweenedProperty::Scale;
    std::optional<Vec3> _from;
    Vec3 _to;
    float _duration = 0.3f;
    Curve _ease = Tween::kUsualEase;
    int _loops = 1;
    bool _yoyo = false;
    Tween _tween;
};

}  // namespace Zorvala
