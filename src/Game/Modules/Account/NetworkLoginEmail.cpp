/*
 * Chains the steps of the e-mail login, the sign-up and the binding. A step shows a dialogue or
 * calls the server, then usually starts its successor with Forget() and ends, so awaiting a step
 * does not wait for the whole flow. One SignUpData is handed from step to step, which is why a
 * step visited again finds the earlier input. Login and sign-up also pass signupCallback along and
 * call it where the flow ends, while binding has no callback and reports through dialogues.
 */
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Account/Answered.h"
#include "Game/Modules/Account/NetworkLogin.h"

// The e-mail flows: logging in, signing up, and binding an address to a guest's account.
namespace Zorvala {

// The member pointer lets sign-up send SignUpEmail and binding send ChangeEmail through the same
// error handling. On false the player has already been told why, so callers add no message.
Task<bool> NetworkLogin::RequestEmailCode(Ref<SignUpData> signupData, CodeRequest request) {
    const auto answer = co_await Answered((APIManager::Instance().*request)(signupData->Email));
    if (answer.IsOk()) co_return true;
    ShowInfo("Signup Error: " + answer.Message);
    co_await ShowError(answer.Reason == ReasonCode::DuplicateEmail ? "Email is already registered" : answer.Message);
    co_return false;
}

// Makes one try at the code and leaves by one road: Back when the dialogue was closed, Next when
// the server accepts the code, otherwise the one picked in the error dialogue.
Task<> NetworkLogin::VerifyEmailCode(Ref<SignUpData> signupData, CodeCheck check, CodeRoads roads) {
    if (co_await ShowEmailCodeDialogue(signupData)) co_return roads.Back();
    const auto answer = co_await Answered((APIManager::Instance().*check)(signupData->Email, signupData->EmailCode));
    if (answer.IsOk()) co_return roads.Next();
    // Nothing waits for this dialogue, so the coroutine ends while its buttons can still be
    // pressed. Each lambda therefore captures its own copy of roads.
    MainAppDialogues::ShowGenericDialogue(
        "Error", "Invalid verification code",
        {.Primary = {"Back", [roads] { roads.Back(); }}, .Secondary = {"Try Again", [roads] { roads.TryAgain(); }}});
}

Task<> NetworkLogin::LoginEmailAsync(SignupCallback signupCallback) {
    const auto signupData = MakeRef<SignUpData>();
    const LoginChoice choice = co_await ShowLoginEmailDialogue(signupData);
    // Going back ends the flow with false. The other two buttons hand signupCallback to the flow
    // they start, which then has to report the outcome, so it must not be called here for them.
    if (choice.BackClicked) signupCallback(false);
    if (choice.NewClicked) SignupEmailAsync(signupCallback).Forget();
    if (choice.ForgetClicked) ForgetPasswordAsync(signupCallback).Forget();
    if (!choice.LoginClicked) co_return;

    const auto login = co_await Answered(APIManager::Instance().LoginEmail(signupData->Email, signupData->Password));
    if (login.IsOk()) co_return signupCallback(true);
    ShowInfo("Signup Error: " + login.Message);
    // The callback is not told of a refused login. The way back starts the login over with a new
    // SignUpData.
    ShowSetback(login.Message, {this, [=, this] { return LoginEmailAsync(signupCallback); }});
}

Task<> NetworkLogin::ForgetPasswordAsync(SignupCallback signupCallback) {
    co_await ShowForgetEmailPasswordDialogue();
    // Reached whether the player sent an address or closed the form. The login dialogue takes over
    // the callback, which is still uncalled.
    LoginEmailAsync(signupCallback).Forget();
}

Task<> NetworkLogin::SignupEmailAsync(SignupCallback signupCallback) {
    // The state token is requested before the first dialogue, so a failure ends the flow before
    // the player has typed anything.
    const auto token = co_await RequestStateToken(AuthType::Email);
    if (token.IsOk()) co_return SignupEmailAsyncStep2(signupCallback, MakeRef<SignUpData>()).Forget();
    co_await ShowError(token.Message);
    signupCallback(false);
}

Task<> NetworkLogin::SignupEmailAsyncStep2(SignupCallback signupCallback, Ref<SignUpData> signupData) {
    co_await ShowEmailInputDialogue(signupData, "EMAIL SIGN UP");
    // An empty address means the dialogue was closed. The login dialogue follows and takes the
    // uncalled callback with it.
    if (signupData->Email.empty()) co_return LoginEmailAsync(signupCallback).Forget();
    if (!co_await RequestEmailCode(signupData, &APIManager::SignUpEmail)) co_return signupCallback(false);
    SignupEmailAsyncStep3(signupCallback, signupData).Forget();
}

Task<> NetworkLogin::SignupEmailAsyncStep3(SignupCallback signupCallback, Ref<SignUpData> signupData) {
    // The outer lambda may capture by reference because it is called only inside this function.
    // The callbacks it makes run after the step has returned, so they copy signupCallback and
    // signupData.
    const auto step = [&](auto function) {
        return Callback<>(this, [=, this] { return (this->*function)(signupCallback, signupData); });
    };
    // Try Again asks for the code once more without requesting a new one. Back leads to the
    // address, and going on from there requests another code.
    return VerifyEmailCode(signupData, &APIManager::ValidateEmailCode,
                           {.Back = step(&NetworkLogin::SignupEmailAsyncStep2),
                            .TryAgain = step(&NetworkLogin::SignupEmailAsyncStep3),
                            .Next = step(&NetworkLogin::SignupEmailAsyncStep4)});
}

Task<> NetworkLogin::SignupEmailAsyncStep4(SignupCallback signupCallback, Ref<SignUpData> signupData) {
    // Back skips the code step, as that code has already been accepted, and returns to the
    // address.
    if (co_await ShowPasswordDialogue(signupData)) co_return SignupEmailAsyncStep2(signupCallback, signupData).Forget();
    SignupEmailAsyncStep5(signupCallback, signupData).Forget();
}

Task<> NetworkLogin::SignupEmailAsyncStep5(SignupCallback signupCallback, Ref<SignUpData> signupData) {
    co_await ShowAccountInfoDialogue(signupData);
    const auto registration = co_await Answered(APIManager::Instance().RegisterEmail(
        signupData->Email, signupData->Password, signupData->Username, signupData->DisplayName));
    if (registration.IsOk()) co_return signupCallback(true);
    // The way back repeats only the username step; the address and password in signupData are kept
    // and sent again.
    ShowSetback("Failed to register", {this, [=, this] { return SignupEmailAsyncStep5(signupCallback, signupData); }});
}

// Unlike the sign-up, binding requests no state token. The returned task ends with step 2, when
// the code has been requested or the player gave up, not when the account is bound.
Task<> NetworkLogin::BindEmailAsync() {
    return BindEmailAsyncStep2(MakeRef<SignUpData>());
}

Task<> NetworkLogin::BindEmailAsyncStep2(Ref<SignUpData> signupData) {
    co_await ShowEmailInputDialogue(signupData, "Bind Email");
    if (signupData->Email.empty()) co_return;
    if (co_await RequestEmailCode(signupData, &APIManager::ChangeEmail)) BindEmailAsyncStep3(signupData).Forget();
}

Task<> NetworkLogin::BindEmailAsyncStep3(Ref<SignUpData> signupData) {
    // As in SignupEmailAsyncStep3, the callbacks hold their own copy of signupData because they
    // outlast this step.
    const auto step = [&](auto function) {
        return Callback<>(this, [=, this] { return (this->*function)(signupData); });
    };
    return VerifyEmailCode(signupData, &APIManager::ValidateNewEmailCode,
                           {.Back = step(&NetworkLogin::BindEmailAsyncStep2),
                            .TryAgain = step(&NetworkLogin::BindEmailAsyncStep3),
                            .Next = step(&NetworkLogin::BindEmailAsyncStep4)});
}

Task<> NetworkLogin::BindEmailAsyncStep4(Ref<SignUpData> signupData) {
    if (co_await ShowPasswordDialogue(signupData)) co_return BindEmailAsyncStep2(signupData).Forget();
    BindEmailAsyncStep5(signupData).Forget();
}

Task<> NetworkLogin::BindEmailAsyncStep5(Ref<SignUpData> signupData) {
    co_await ShowAccountInfoDialogue(signupData);
    const auto binding = co_await Answered(
        APIManager::Instance().BindEmail(signupData->Email, signupData->Password, signupData->Username));
    if (binding.IsOk()) co_return co_await ShowNotice("Success", "Account binded");
    // The way back leads to step 2 with the same signupData, so address, password and username
    // reappear in their forms, while the code has to be typed again.
    ShowSetback("Failed to bind email", {this, [=, this] { return BindEmailAsyncStep2(signupData); }});
}

}  // namespace Zorvala
