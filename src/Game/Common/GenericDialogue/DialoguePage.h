#pragma once

#include <optional>

#include "Engine/Ui/Text.h"
#include "Game/Common/ButtonParam.h"
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

/// What the parameter records of the two generic dialogues share. A button without a record is hidden.
template <class Page>
struct DialogueParam : ZorvalaPageParam<> {
    using Button = std::optional<ButtonParam<Page>>;

    std::string Title;
    std::string Message;
    Button PrimaryButton, SecondaryButton, TertiaryButton, CloseButton;
};

/// Shows the text, or hides the label when there is none.
inline void ShowUnlessEmpty(const Ref<Text>& label, const std::string& text) {
    label->SetActive(!text.empty());
    label->SetText(text);
}

/// What the two generic dialogues share: a title, a message and buttons that are described by records.
template <class Page, class T>
class DialoguePage : public ZorvalaPage<T> {
public:
    void DeclareFields(Fields& fields) override {
        ZorvalaPage<T>::DeclareFields(fields);
        fields.Required("title", _title);
        fields.Required("message", _message);
        fields.Required("buttonHolder", _buttonHolder);
        fields.Optional("closeButton", _closeButton);
        fields.Optional("primaryButton", _primaryButton);
        fields.Optional("secondaryButton", _secondaryButton);
        fields.Optional("tertiaryButton", _tertiaryButton);
    }

    /// The page fills itself before the page base starts its transit in.
    void TransitInStarted() override {
        Fill();
        ZorvalaPage<T>::TransitInStarted();
    }

protected:
    virtual void Fill() {
        ShowTexts();
        SetUpButtons();
    }

    /// The button holder, the title and the message.
    void ShowTexts() {
        const T& data = this->Data();
        _buttonHolder->SetActive(data.PrimaryButton || data.SecondaryButton);
        _title->SetText(data.Title);
        ShowUnlessEmpty(_message, data.Message);
    }

    /// The close button, then the primary, secondary and tertiary ones.
    void SetUpButtons() {
        const T& data = this->Data();
        SetUpButton(_closeButton, data.CloseButton);
        SetUpButton(_primaryButton, data.PrimaryButton);
        SetUpButton(_secondaryButton, data.SecondaryButton);
        SetUpButton(_tertiaryButton, data.TertiaryButton);
    }

    void SetUpButton(const Ref<ZorvalaButton>& button, const std::optional<ButtonParam<Page>>& param) {
        if (!button) return;
        button->SetActive(param.has_value());
        if (!param) return;
        button->SetLabel(param->Label);
        button->OnClickAsync(this, [this, param] { return ClickAsync(*param); });
    }

private:
    Task<> ClickAsync(ButtonParam<Page> button) {
        // One answer for each dialogue: a second click while it closes would run a callback twice.
        if (_answered) co_return;
        if (button.CloseOnClick) {
            _answered = true;
            this->ClosePage();
            co_await WaitUntilPageIsRemoved(this->PageModel());
        }
        const Ref<Page> page(static_cast<Page*>(this));
        button.Callback(page);
        co_await button.CallbackAsync(page);
    }

    Ref<Text> _title;
    Ref<Text> _message;
    Ref<Node> _buttonHolder;
    Ref<ZorvalaButton> _closeButton;
    Ref<ZorvalaButton> _primaryButton;
    Ref<ZorvalaButton> _secondaryButton;
    Ref<ZorvalaButton> _tertiaryButton;
    bool _answered = false;
};

}  // namespace Zorvala
