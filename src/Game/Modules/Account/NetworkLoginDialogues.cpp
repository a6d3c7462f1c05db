/*
 * Shows the forms behind the login, sign-up, binding and password flows, and holds the checks
 * their input has to pass. A dialogue awaits AskForm and, once submitted, copies the typed rows
 * into the SignUpData it shares with the calling flow, where the next step reads them. Rows are
 * matched by position, so the order in .Rows decides which index the check and the copying code
 * must use. The forgotten and the changed password are sent to the server from here; the other
 * dialogues leave that to the flow that opened them.
 */
#include "Game/Core/PageManager.h"
#include "Game/Modules/Account/Answered.h"
#include "Game/Modules/Account/InputForm.h"
#include "Game/Modules/Account/NetworkLogin.h"
#include "Game/Modules/Account/PageForgetEmailPassword.h"

// The forms of the sign-in flows, and the checks of what is typed into them.
namespace Zorvala {
namespace {

// Looks at the first row only, so it also serves a form with more rows, such as the login, as long
// as the address comes first.
ValidationResult CheckEmail(const FormValues& rows) {
    return FormValidator::ValidateEmail(rows[0]);
}

// Reports one problem at a time: a bad address hides a bad password until it is corrected.
ValidationResult CheckLogin(const FormValues& rows) {
    const ValidationResult email = CheckEmail(rows);
    return email.Ok ? FormValidator::ValidatePassword(rows[1]) : email;
}

// Refuses only an empty code. Whether it is the right one is decided by the server call in
// VerifyEmailCode.
ValidationResult CheckCode(const FormValues& rows) {
    return rows[0].empty() ? ValidationResult{false, "Empty code"} : ValidationResult{};
}

/// The last two rows are a new password and its confirmation.
ValidationResult CheckNewPassword(const FormValues& rows) {
    // Counting from the end lets one check serve two forms: with two rows this is row 0, with the
    // three rows of the password change it is row 1. The form needs at least two rows.
    const std::string& password = rows[rows.size() - 2];
    // The validator comes before the comparison, so two equal but invalid entries get the
    // validator's message.
    if (const ValidationResult result = FormValidator::ValidatePassword(password); !result.Ok) return result;
    return password == rows.back() ? ValidationResult{} : ValidationResult{false, "Password does not match"};
}

// Row 0 is the current password. It must pass the validator before rows 1 and 2 are looked at.
ValidationResult CheckPasswordChange(const FormValues& rows) {
    const ValidationResult current = FormValidator::ValidatePassword(rows[0]);
    return current.Ok ? CheckNewPassword(rows) : current;
}

ValidationResult CheckUsername(const FormValues& rows) {
    return FormValidator::ValidateName(rows[0]);
}

}  // namespace

Task<NetworkLogin::LoginChoice> NetworkLogin::ShowLoginEmailDialogue(Ref<SignUpData> signupData) {
    const FormAnswer answer =
        co_await AskForm({.Title = "EMAIL LOGIN",
                          .Rows = {{EmailSprite, "Email"}, {PasswordSprite, "Password", "", true}},
                          .SubmitLabel = "Login",
                          .Check = CheckLogin,
                          .TertiaryLabel = "New Account",
                          .QuaternaryLabel = "Forget Password"});
    // The other buttons leave signupData untouched, so the caller may count on the address and
    // password only with LoginClicked.
    if (answer.IsSubmitted()) {
        signupData->Email = answer.Values[0];
        signupData->Password = answer.Values[1];
    }
    using enum FormAnswer::Button;
    // Clicked is one value compared with four buttons, so at most one flag is set: "New Account"
    // gives NewClicked alone. LoginEmailAsync relies on that when it tests them one after another.
    co_return LoginChoice{.BackClicked = answer.Clicked == Close,
                          .LoginClicked = answer.Clicked == Submit,
                          .NewClicked = answer.Clicked == Tertiary,
                          .ForgetClicked = answer.Clicked == Quaternary};
}

// Awaits the notice or the page that follows the form, so that ForgetPasswordAsync reopens the
// login dialogue only afterwards.
Task<> NetworkLogin::ShowForgetEmailPasswordDialogue() {
    const FormAnswer answer = co_await AskForm(
        {.Title = "FORGET PASSWORD", .Rows = {{EmailSprite, "Email"}}, .SubmitLabel = "Send", .Check = CheckEmail});
    if (!answer.IsSubmitted()) co_return;

    const std::string email = answer.Values[0];
    // The lambda holds its own copy of the address and so does not depend on a local of this
    // coroutine.
    const auto request = co_await Answered(
        APIManager::Instance().DoServerCall([email](APIManager& api) { return api.ForgotEmailPass(email); }));
    if (!request.IsOk()) co_return co_await ShowNotice("Error", request.Message);
    co_await PageManager::WaitUntilPageIsRemoved(
        PageManager::Instance().OpenSimpleZorvalaPage<PageForgetEmailPassword>(email, PageLayer::Overlay));
}

Task<> NetworkLogin::ShowEmailInputDialogue(Ref<SignUpData> signupData, std::string title) {
    const FormAnswer answer = co_await AskForm({.Title = title,
                                                .Message = "Input your email address here",
                                                .Rows = {{EmailSprite, "Email", signupData->Email}},
                                                .SubmitLabel = "Next",
                                                .Check = CheckEmail});
    // Closing the form also clears an address prefilled from an earlier round, because callers
    // recognise a cancelled dialogue by the empty string alone.
    signupData->Email = answer.IsSubmitted() ? answer.Values[0] : "";
}

Task<bool> NetworkLogin::ShowEmailCodeDialogue(Ref<SignUpData> signupData) {
    const FormAnswer answer = co_await AskForm({.Title = "VERIFY EMAIL",
                                                .Message = "Check your email for validation code",
                                                .Rows = {{EmailSprite, "Validation code"}},
                                                .SubmitLabel = "Next",
                                                .Check = CheckCode});
    if (answer.IsSubmitted()) signupData->EmailCode = answer.Values[0];
    // True means back, the reverse of submitted. The code in signupData is then whatever it was
    // before, and VerifyEmailCode leaves without using it.
    co_return !answer.IsSubmitted();
}

Task<bool> NetworkLogin::ShowPasswordDialogue(Ref<SignUpData> signupData) {
    // Both rows start with the password kept in signupData, so a player who comes here again, as
    // after a failed binding, can go on without typing it twice.
    const FormAnswer answer =
        co_await AskForm({.Title = "PASSWORD",
                          .Rows = {{PasswordSprite, "Password", signupData->Password, true},
                                   {PasswordSprite, "Confirm Password", signupData->Password, true}},
                          .SubmitLabel = "Next",
                          .Check = CheckNewPassword});
    // CheckNewPassword has made sure that both rows are equal, so the first is enough.
    if (answer.IsSubmitted()) signupData->Password = answer.Values[0];
    co_return !answer.IsSubmitted();
}

Task<bool> NetworkLogin::ShowAccountInfoDialogue(Ref<SignUpData> signupData) {
    const FormAnswer answer = co_await AskForm({.Title = "USERNAME",
                                                .Rows = {{AvatarSprite, "Username", signupData->Username}},
                                                .SubmitLabel = "Done",
                                                .Check = CheckUsername,
                                                .HasCloseButton = false});
    // If the form ends without being submitted, the flow goes on with the name from an earlier
    // round, or with an empty one.
    if (answer.IsSubmitted()) signupData->Username = answer.Values[0];
    co_return false;
}

Task<> NetworkLogin::ChangeEmailPasswordAsync() {
    const FormAnswer answer = co_await AskForm({.Title = "CHANGE PASSWORD",
                                                .Rows = {{PasswordSprite, "Current Password", "", true},
                                                         {PasswordSprite, "New Password", "", true},
                                                         {PasswordSprite, "Confirm New Password", "", true}},
                                                .SubmitLabel = "Change",
                                                .Check = CheckPasswordChange});
    if (!answer.IsSubmitted()) co_return;

    // Only rows 0 and 1 are sent. Row 2 has done its work in CheckPasswordChange, where it had to
    // equal row 1.
    const auto change = co_await Answered(APIManager::Instance().DoServerCall(
        [oldPassword = answer.Values[0], newPassword = answer.Values[1]](APIManager& api) {
            return api.ChangeEmailPass(oldPassword, newPassword);
        }));
    // A refusal ends the dialogue after the notice; the form is not shown again.
    if (!change.IsOk()) co_return co_await ShowNotice("Error", change.Message);
    co_await ShowNotice("Success", "Password updated");
}

}  // namespace Zorvala
