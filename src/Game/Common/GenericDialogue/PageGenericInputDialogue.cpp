/*
 * Extends the shared dialogue with an info text, an error label, a fourth button and a row for
 * each InputFieldParam, cloned from the row that the page declares.
 */
#include "Game/Common/GenericDialogue/PageGenericInputDialogue.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageGenericInputDialogue);

void PageGenericInputDialogue::DeclareFields(Fields& fields) {
    DialoguePage::DeclareFields(fields);
    fields.Required("info", _info);
    fields.Required("error", _error);
    fields.Required("inputFieldView", _inputFieldView);
    fields.Optional("quaternaryButton", _quaternaryButton);
}

// Replaces the base's Fill without calling it, so the texts and buttons are set up here as well.
// The error is hidden first, so one that a listener shows while the rows are filled stays visible.
void PageGenericInputDialogue::Fill() {
    HideError();
    ShowTexts();
    ShowUnlessEmpty(_info, Data().Info);
    for (const auto& param : Data().InputFieldParams) AddRow(param);
    SetUpButtons();
    SetUpButton(_quaternaryButton, Data().QuaternaryButton);
}

// A row is filled before it is handed its dialogue, so that the change its default value makes comes first.
void PageGenericInputDialogue::AddRow(const Ref<InputFieldParam>& param) {
    const Ref<InputFieldView> row = Clone(_inputFieldView, _inputFieldView->GetNode()->Parent());
    row->SetUi(param);
    param->PageGenericInputDialogue = this;
    _inputFieldViews.push_back(row);
}

// Stays until HideError; a later error replaces the text.
void PageGenericInputDialogue::ShowError(const std::string& error) {
    _error->SetText(error);
    _error->SetActive(true);
}

void PageGenericInputDialogue::HideError() {
    _error->SetActive(false);
}

}  // namespace Zorvala
