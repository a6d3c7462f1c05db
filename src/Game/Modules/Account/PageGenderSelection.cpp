/*
 * Ties the two toggles to a controller that is preselected from the page's data and read on
 * confirmation.
 */
#include "Game/Modules/Account/PageGenderSelection.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageGenderSelection);

void PageGenderSelection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("confirmButton", _confirmButton);
    fields.Required("toggleMale", _toggleMale);
    fields.Required("toggleFemale", _toggleFemale);
}

void PageGenderSelection::OnCreate() {
    _confirmButton->OnClick(this, &PageGenderSelection::ConfirmClicked);
    // TransitInStarted selects on the controller, so it has to exist before the page transits in.
    _toggleController = MakeRef<VantorToggleController<GenderType>>();
    _toggleController->AddToggle(GenderType::Male, _toggleMale);
    _toggleController->AddToggle(GenderType::Female, _toggleFemale);
}

void PageGenderSelection::TransitInStarted() {
    // Gender may be None, for which no toggle was added.
    _toggleController->Select(Data().Data.Gender);
    ZorvalaPage::TransitInStarted();
}

}  // namespace Zorvala
