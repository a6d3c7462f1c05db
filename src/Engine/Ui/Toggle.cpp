/*
 * Keeps an on/off state, shows it through two lists of nodes and, under a ToggleGroup, turns the
 * others off when one turns on. Clicks and both setters go through Set, which returns early if
 * nothing changes.
 */
#include "Engine/Ui/Toggle.h"

#include "Engine/Ui/ToggleGroup.h"

namespace Zorvala {

ZORVALA_COMPONENT(Toggle);

void Toggle::DeclareFields(Fields& fields) {
    Clickable::DeclareFields(fields);
    fields.Optional("isOn", _isOn);
    fields.Optional("shownOn", _shownOn);
    fields.Optional("shownOff", _shownOff);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!Interactable()) return;
    const Ref<ToggleGroup> group = Group();
    // In a group that forbids switching off, a click on the toggle that is on changes nothing but
    // still reaches Clickable.
    if (!_isOn || !group || group->AllowsSwitchOff()) SetIsOn(!_isOn);
    Clickable::OnPointerClick(event);
}

Ref<ToggleGroup> Toggle::Group() const {
    return GetNode()->GetComponentInParent<ToggleGroup>();
}

void Toggle::Set(bool isOn, bool notify) {
    if (isOn == std::exchange(_isOn, isOn)) return;
    ShowState();
    if (const Ref<ToggleGroup> group = Group(); group && isOn) {
        for (const Ref<Toggle>& other : group->GetNode()->GetComponentsInChildren<Toggle>(true)) {
            // Toggles of a group nested inside this one are left alone.
            if (other != this && other->Group() == group) other->Set(false, notify);
        }
    }
    if (notify) ValueChangedEvt(isOn);
}

void Toggle::ShowState() {
    for (const Ref<Node>& node : _shownOn) node->SetActive(_isOn);
    for (const Ref<Node>& node : _shownOff) node->SetActive(!_isOn);
}

}  // namespace Zorvala
