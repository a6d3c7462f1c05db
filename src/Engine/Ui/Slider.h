#pragma once

#include <optional>

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Ui/ProgressBar.h"

namespace Zorvala {

/// A bar whose value the player sets, by pressing on it or by dragging its handle across the handle's parent.
class Slider : public ProgressBar, public IPressHandler, public IDragHandler {
public:
    /// Raises ValueChangedEvt if the value changes, and ValueSetEvt too unless a finger is dragging the slider.
    void SetValue(float value) override;
    void SetValueWithoutNotify(float value) { ProgressBar::SetValue(value); }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void DeclareFields(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool AcceptsDrag(Vec2 direction) const override { return _interactable; }
    void OnDrag(const PointerEvent& event) override { MoveTo(event.WorldPosition); }

    Event<float> ValueChangedEvt;
    /// Raised once for a value worth keeping: when the finger that moved it lifts, where a drag raises many changes.
    Event<float> ValueSetEvt;

protected:
    void Show() override;

private:
    void MoveTo(Vec2 worldPoint);

    Ref<Node> _handle;
    bool _interactable = true;
    /// The value when the finger came down, while one is on the slider.
    std::optional<float> _pressedValue;
};

}  // namespace Zorvala
