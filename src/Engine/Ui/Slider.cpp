/*
 * Feeds presses, drags and calls from code through SetValue, where `_pressedValue`, set from press
 * to lift, holds ValueSetEvt back until the finger lifts.
 */
#include "Engine/Ui/Slider.h"

#include <utility>

namespace Zorvala {

ZORVALA_COMPONENT(Slider);

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Compares what the bar holds afterwards, not the argument, so a call that leaves the value as
    // it was raises nothing.
    if (Value() == before) return;
    ValueChangedEvt(Value());
    if (!_pressedValue) ValueSetEvt(Value());
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // Stored before MoveTo, so the jump to the finger already counts as part of the press.
    _pressedValue = Value();
    MoveTo(event.WorldPosition);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    const std::optional<float> pressedValue = std::exchange(_pressedValue, std::nullopt);
    if (pressedValue && *pressedValue != Value()) ValueSetEvt(Value());
}

void Slider::DeclareFields(Fields& fields) {
    ProgressBar::DeclareFields(fields);
    fields.Required("handle", _handle);
    fields.Optional("interactable", _interactable);
}

void Slider::Show() {
    ProgressBar::Show();
    _handle->SetAnchors({Fraction(), 0.5f}, {Fraction(), 0.5f});
}

void Slider::MoveTo(Vec2 worldPoint) {
    if (!_interactable) return;
    const Rect track = _handle->Parent()->WorldRect();
    SetValue(ValueAt(InverseLerp(track.Min.X, track.Max.X, worldPoint.X)));
}

}  // namespace Zorvala
