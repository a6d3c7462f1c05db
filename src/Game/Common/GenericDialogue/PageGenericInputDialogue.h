#pragma once

#include "Game/Common/GenericDialogue/DialoguePage.h"
#include "Game/Common/GenericDialogue/InputFieldView.h"

namespace Zorvala {

struct GenericInputDialogueParam : DialogueParam<PageGenericInputDialogue> {
    std::string Info;
    Button QuaternaryButton;
    /// Top to bottom.
    std::vector<Ref<InputFieldParam>> InputFieldParams;
};

/// A short form with an error line and up to four buttons. Open it through MainApp::ShowGenericInputDialogue.
class PageGenericInputDialogue : public DialoguePage<PageGenericInputDialogue, GenericInputDialogueParam> {
public:
    /// In the order of their records. They can still be read once the dialogue has closed.
    const std::vector<Ref<InputFieldView>>& InputFieldViews() const { return _inputFieldViews; }
    void ShowError(const std::string& error);
    void HideError();

    void DeclareFields(Fields& fields) override;

protected:
    void Fill() override;

private:
    void AddRow(const Ref<InputFieldParam>& param);

    Ref<Text> _info;
    Ref<Text> _error;
    Ref<InputFieldView> _inputFieldView;
    Ref<ZorvalaButton> _quaternaryButton;
    std::vector<Ref<InputFieldView>> _inputFieldViews;
};

}  // namespace Zorvala
