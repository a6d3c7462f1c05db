/*
 * Turns the declared property into a tween on the target node and waits while that tween is
 * active. PerformAsync ends the previous tween, applies `from` if there is one, then starts the
 * real tween; StartTween serves both. The handle in `_tween` is what Stop acts on.
 */
#include "Engine/Feedback/TweenStep.h"

#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"

namespace Zorvala {
namespace {

// The member pointer picks which float of the material to tween, so one pair of accessors serves
// several effects.
Tween TweenMaterial(const Ref<Node>& node, float Material::* effect, float to, float seconds, const Curve& ease) {
    const auto read = [effect](Graphic& graphic) { return graphic.Material().*effect; };
    const auto write = [effect](Graphic& graphic, float value) { graphic.Material().*effect = value; };
    return Tween::Property(node->GetComponent<Graphic>(), read, write, to, seconds, ease);
}

}  // namespace

ZORVALA_COMPONENT(TweenStep);

void TweenStep::DeclareFields(Fields& fields) {
    FeedbackStep::DeclareFields(fields);
    fields.Required("target", _target);
    fields.Required("property", _property);
    // Needs `_property`, so that field is read first. Z is preset here because both `from` and
    // `to` take their starting value from `_to`.
    if (_property == TweenedProperty::Scale) _to.Z = 1;
    if (Vec3 from = _to; fields.Optional("from", from)) _from = from;
    fields.Required("to", _to);
    fields.Optional("duration", _duration);
    fields.Optional("ease", _ease);
    fields.Optional("loops", _loops);
    fields.Optional("yoyo", _yoyo);
}

Task<> TweenStep::PerformAsync(CancelToken token) {
    Stop();
    if (!_target) return {};
    // A tween of no length, killed with completion, puts the property at `from` at once and reuses
    // the switch in StartTween.
    if (_from) StartTween(_target.Lock(), *_from, 0, Ease::Linear).Kill(true);
    _tween =
        StartTween(_target.Lock(), _to, _duration, _ease).Loops(_loops, _yoyo ? LoopType::Yoyo : LoopType::Restart);
    // The lambda holds its own handle, so a restart that replaces `_tween` does not make this wait
    // follow the new one.
    return WaitWhile([tween = _tween] { return tween.IsActive(); }, token);
}

void TweenStep::Stop() {
    // Relies on the enum's order: Punch, Wiggle and Shake come last. They are completed, which
    // brings the node back to rest, while the others stay where they were stopped.
    const bool endsWhereItBegan = _property >= TweenedProperty::Punch;
    _tween.Kill(endsWhereItBegan);
}

Tween TweenStep::StartTween(const Ref<Node>& node, Vec3 to, float seconds, const Curve& ease) const {
    switch (_property) {
        case TweenedProperty::Scale:
            return Tween::Scale(node, to, seconds, ease);
        case TweenedProperty::Position:
            return Tween::AnchorMove(node, to.XY(), seconds, ease);
        case TweenedProperty::Rotation:
            return Tween::Rotate(node, {0, 0, to.Z}, seconds, ease, RotateMode::Full);
        case TweenedProperty::Alpha:
            // A canvas group is preferred, as it fades the node's whole content and not just its
            // own graphic.
            if (const auto group = node->GetComponent<CanvasGroup>()) return Tween::Fade(group, to.X, seconds, ease);
            return Tween::Fade(node->GetComponent<Graphic>(), to.X, seconds, ease);
        case TweenedProperty::Shine:
            return TweenMaterial(node, &Material::ShineLocation, to.X, seconds, ease);
        case TweenedProperty::Flash:
            return TweenMaterial(node, &Material::OverlayBlend, to.X, seconds, ease);
        case TweenedProperty::Punch:
            return Tween::PunchScale(node, to, seconds);
        case TweenedProperty::Wiggle:
            return Tween::PunchRotation(node, {0, 0, to.Z}, seconds);
        case TweenedProperty::Shake:
            return Tween::Shake(node, to.XY(), seconds);
    }
    return {};
}

}  // namespace Zorvala
