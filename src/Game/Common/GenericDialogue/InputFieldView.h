#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;
class InputFieldView;
class PageGenericInputDialogue;
class Text;
class TextInput;

/// Describes one row of an input dialogue. The caller may keep it, to reach the row and the page.
struct InputFieldParam : Object {
    InputFieldParam() = default;
    InputFieldParam(std::string label, std::string placeHolder, bool passwordField = false)
        : Label(std::move(label)), PlaceHolder(std::move(placeHolder)), PasswordField(passwordField) {}

    std::string Label;
    std::string PlaceHolder;
    std::string DefaultValue;
    bool PasswordField = false;
    /// The address of the row's icon; empty for none.
    std::string Icon;
    Event<Ref<InputFieldParam>> ValueChangedEvt;

    // Set by the page.
    Weak<Zorvala::InputFieldView> InputFieldView;
    Weak<Zorvala::PageGenericInputDialogue> PageGenericInputDialogue;
};

/// One row of an input dialogue: a caption, an icon and a text field.
class InputFieldView : public Component {
public:
    void SetUi(const Ref<InputFieldParam>& param);
    /// What the player typed, also when it is masked.
    std::string InputValue() const;
    const Ref<TextInput>& InputField() const { return _inputField; }

    void DeclareFields(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnValueChanged();

    Ref<TextInput> _inputField;
    Ref<Text> _label;
    Ref<Image> _icon;
    Ref<InputFieldParam> _inputFieldParam;
};

}  // namespace Zorvala
