/*
 * Fills a row from its InputFieldParam and passes the text field's changes on to that record's
 * ValueChangedEvt.
 */
#include "Game/Common/GenericDialogue/InputFieldView.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextInput.h"
#include "Game/Common/GenericDialogue/DialoguePage.h"

namespace Zorvala {

ZORVALA_COMPONENT(InputFieldView);

void InputFieldView::DeclareFields(Fields& fields) {
    fields.Required("inputField", _inputField);
    fields.Required("label", _label);
    fields.Optional("iconImage", _icon);
}

void InputFieldView::OnCreate() {
    _inputField->ValueChangedEvt.Add(this, &InputFieldView::OnValueChanged);
}

// The record and the row are linked before SetText, which raises a change if the default differs
// from the field's text; a listener can then already reach the row through the record. An empty
// default in an empty field raises none.
void InputFieldView::SetUi(const Ref<InputFieldParam>& param) {
    param->InputFieldView = this;
    _inputFieldParam = param;
    _inputField->SetText(param->DefaultValue);
    _inputField->SetMasked(param->PasswordField);
    ShowUnlessEmpty(_label, param->Label);
    if (_icon) {
        _icon->SetActive(!param->Icon.empty());
        _icon->SetSprite(param->Icon);
    }
    _inputField->SetPlaceholder(param->PlaceHolder);
}

std::string InputFieldView::InputValue() const {
    return _inputField->Value();
}

void InputFieldView::OnValueChanged() {
    // There is no record to report to before SetUi.
    if (_inputFieldParam) _inputFieldParam->ValueChangedEvt(_inputFieldParam);
}

}  // namespace Zorvala
