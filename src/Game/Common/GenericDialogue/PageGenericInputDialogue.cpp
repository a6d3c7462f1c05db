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

void PageGenericInputDialogue::TransitInStarted() {
    HideError();
    ShowUnlessEmpty(_info, Data().Info);
    for (const auto& param : Data().InputFieldParams) AddRow(param);
    SetUpButton(_quaternaryButton, Data().QuaternaryButton);
    DialoguePage::TransitInStarted();
}

void PageGenericInputDialogue::AddRow(const Ref<InputFieldParam>& param) {
    const Ref<InputFieldView> row = Clone(_inputFieldView, _inputFieldView->GetNode()->Parent());
    param->PageGenericInputDialogue = this;
    _inputFieldViews.push_back(row);
    row->SetUi(param);
}

void PageGenericInputDialogue::ShowError(const std::string& error) {
    _error->SetText(error);
    _error->SetActive(true);
}

void PageGenericInputDialogue::HideError() {
    _error->SetActive(false);
}

}  // namespace Zorvala
