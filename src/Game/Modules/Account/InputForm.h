#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Task.h"
#include "Game/Util/FormValidator.h"

namespace Zorvala {

/// What the rows of a form hold, top to bottom.
using FormValues = std::vector<std::string>;

/// A question to the player, put as an input dialogue that stays open until its rows pass the check.
struct InputForm {
    struct Row {
        std::string Icon;
        std::string PlaceHolder;
        std::string DefaultValue;
        bool PasswordField = false;
    };

    std::string Title;
    std::string Message;
    std::vector<Row> Rows;
    std::string SubmitLabel;
    std::function<ValidationResult(const FormValues&)> Check;
    bool HasCloseButton = true;
    /// Further ways out, without a check. Without a label there is no button.
    std::string TertiaryLabel, QuaternaryLabel;
};

/// The button that ended a form, and the values when it was submitted.
struct FormAnswer {
    enum class Button { Close, Submit, Tertiary, Quaternary };

    bool IsSubmitted() const { return Clicked == Button::Submit; }

    Button Clicked = Button::Close;
    FormValues Values;
};

/// Ends when the dialogue has been removed.
Task<FormAnswer> AskForm(InputForm form);

}  // namespace Zorvala
