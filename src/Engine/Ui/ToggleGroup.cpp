/*
 * Reads the group's one setting; the toggles themselves do the switching.
 */
#include "Engine/Ui/ToggleGroup.h"

namespace Zorvala {

ZORVALA_COMPONENT(ToggleGroup);

void ToggleGroup::DeclareFields(Fields& fields) {
    fields.Optional("allowSwitchOff", _allowSwitchOff);
}

}  // namespace Zorvala
