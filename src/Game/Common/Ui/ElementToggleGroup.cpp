/*
 * Binds eight toggles to their elements through one controller and passes the controller's event
 * on as its own, so listeners need only the group.
 */
#include "Game/Common/Ui/ElementToggleGroup.h"

namespace Zorvala {

ZORVALA_COMPONENT(ElementToggleGroup);

void ElementToggleGroup::DeclareFields(Fields& fields) {
    fields.Required("allToggle", _allToggle);
    fields.Required("fireToggle", _fireToggle);
    fields.Required("waterToggle", _waterToggle);
    fields.Required("forestToggle", _forestToggle);
    fields.Required("earthToggle", _earthToggle);
    fields.Required("airToggle", _airToggle);
    fields.Required("darkToggle", _darkToggle);
    fields.Required("lightToggle", _lightToggle);
}

void ElementToggleGroup::OnCreate() {
    // The controller starts at the default Element, so turning on the toggle of that value raises
    // nothing until another has been chosen.
    _toggleController->AddToggle(Element::None, _allToggle);
    _toggleController->AddToggle(Element::Fire, _fireToggle);
    _toggleController->AddToggle(Element::Water, _waterToggle);
    _toggleController->AddToggle(Element::Forest, _forestToggle);
    _toggleController->AddToggle(Element::Earth, _earthToggle);
    _toggleController->AddToggle(Element::Air, _airToggle);
    _toggleController->AddToggle(Element::Dark, _darkToggle);
    _toggleController->AddToggle(Element::Light, _lightToggle);
    // Taken from the controller and not from the toggles, so turning on the current element again
    // reaches no listener.
    _toggleController->ToggleOnEvt.Add(
        this, [this](Element element, const Ref<VantorToggle>& toggle) { ToggleOnEvt(element, toggle); });
}

}  // namespace Zorvala
