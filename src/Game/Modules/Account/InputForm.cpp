/*
 * Turns an InputForm into a generic input dialogue and waits for the one answer that ends it. The
 * buttons share an optional answer with the waiting coroutine. Whichever fills it first also
 * closes the dialogue, and the page's removal lets AskForm read the result.
 */
#include "Game/Modules/Account/InputForm.h"

#include <memory>

#include "Game/Common/GenericDialogue/PageGenericInputDialogue.h"
#include "Game/Core/PageManager.h"
#include "Game/MainAppDialogues.h"

namespace Zorvala {
namespace {

using Dialogue = Ref<PageGenericInputDialogue>;
using SharedAnswer = std::shared_ptr<std::optional<FormAnswer>>;

/// The first answer holds: the buttons can still be pressed while the dialogue closes.
void Conclude(const SharedAnswer& answer, const Dialogue& dialogue, FormAnswer given) {
    if (answer->has_value()) return;
    *answer = std::move(given);
    dialogue->ClosePage();
}

GenericInputDialogueParam::Button LeaveButton(std::string label, FormAnswer::Button which, SharedAnswer answer) {
    if (label.empty()) return std::nullopt;
    // Only the button is set, so the values stay empty even if the player has typed something.
    return {{.Label = label, .Callback = [=](Dialogue dialogue) { Conclude(answer, dialogue, {which}); }}};
}

GenericInputDialogueParam::Button SubmitButton(const InputForm& form, SharedAnswer answer) {
    // The check is copied, so the handler does not depend on the form that was passed by
    // reference.
    const auto submit = [check = form.Check, answer](Dialogue dialogue) {
        FormValues values;
        for (const auto& row : dialogue->InputFieldViews()) values.push_back(row->InputValue());
        // The values stand in the order of the form's rows, which the check can rely on. A failure
        // leaves the answer empty and the dialogue open, so the player can correct the rows and
        // submit again. Check must be set, as calling an empty std::function throws.
        if (const ValidationResult result = check(values); !result.Ok) return dialogue->ShowError(result.Message);
        Conclude(answer, dialogue, {FormAnswer::Button::Submit, values});
    };
    return {{.Label = form.SubmitLabel, .Callback = submit}};
}

}  // namespace

Task<FormAnswer> AskForm(InputForm form) {
    const auto answer = std::make_shared<std::optional<FormAnswer>>();
    GenericInputDialogueParam param;
    param.Title = form.Title;
    param.Message = form.Message;
    for (const InputForm::Row& row : form.Rows) {
        const auto field = MakeRef<InputFieldParam>("", row.PlaceHolder, row.PasswordField);
        field->Icon = row.Icon;
        field->DefaultValue = row.DefaultValue;
        param.InputFieldParams.push_back(field);
    }
    param.PrimaryButton = SubmitButton(form, answer);
    param.TertiaryButton = LeaveButton(form.TertiaryLabel, FormAnswer::Button::Tertiary, answer);
    param.QuaternaryButton = LeaveButton(form.QuaternaryLabel, FormAnswer::Button::Quaternary, answer);
    if (form.HasCloseButton) param.CloseButton = LeaveButton("Close", FormAnswer::Button::Close, answer);

    co_await PageManager::WaitUntilPageIsRemoved(MainAppDialogues::ShowGenericInputDialogue(std::move(param)));
    // A dialogue removed without any button leaves no answer, and the default then reads like a
    // press on Close.
    co_return answer->value_or(FormAnswer{});
}

}  // namespace Zorvala
