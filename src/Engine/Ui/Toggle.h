#pragma once

#include "Engine/Ui/Clickable.h"

namespace Zorvala {

class ToggleGroup;

/// A button that is on or off. Inside a ToggleGroup it is one of several choices.
class Toggle : public Clickable {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    void DeclareFields(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// The others of its group have turned off by the time one reports that it is on.
    Event<bool> ValueChangedEvt;

protected:
    void OnCreate() override { ShowState(); }

private:
    Ref<ToggleGroup> Group() const;
    void Set(bool isOn, bool notify);
    void ShowState();

    bool _isOn = false;
    std::vector<Ref<Node>> _shownOn;
    std::vector<Ref<Node>> _shownOff;
};

}  // namespace Zorvala
