#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InputFieldView;
class Text;

/// A developer's tool: fights two species against each other many times, and shows the tally.
class PageBattleSimulator : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> SimulateAsync();

    Ref<ZorvalaButton> _closeButton;
    Ref<ZorvalaButton> _simulateButton;
    Ref<InputFieldView> _pet1InputField;
    Ref<InputFieldView> _pet2InputField;
    Ref<InputFieldView> _countInputField;
    Ref<Text> _resultText;
};

}  // namespace Zorvala
