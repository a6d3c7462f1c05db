#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

/// What the dialogues of one flow have collected. It is passed from step to step and never stored or logged.
struct SignUpData : Object {
    std::string DisplayName;
    std::string Username;
    std::string Password;
    /// Empty also when the e-mail dialogue was cancelled.
    std::string Email;
    std::string EmailCode;
};

/// Runs every sign-in dialogue. The session itself is APIManager's.
///
/// A flow moves on by starting its next step and ending, so its outcome comes through a callback, not through its task.
class NetworkLogin : public Component {
public:
    /// Told once whether the player is now signed in.
    using SignupCallback = Callback<void(bool)>;

    /// Ok when the gateway accepts this client and names its game server.
    Task<ReasonCode> ValidateClient();
    /// Whether a stored session could be refreshed; false only when there is none or the server refuses it. Throws
    /// when the server could not tell.
    Task<bool> CheckAccessToken();
    Task<bool> SignupGuestAsync();
    Task<> LoginEmailAsync(SignupCallback signupCallback);
    /// Opens the browser. The outcome goes to OnGoogleSignupCallback, once the game has the focus again.
    Task<> SignupGoogleAsync();
    Task<> BindEmailAsync();
    Task<> ChangeEmailPasswordAsync();

    void DeclareFields(Fields& fields) override;

    std::string AvatarSprite, PasswordSprite, EmailSprite;
    Event<bool> OnGoogleSignupCallback;

protected:
    void OnCreate() override;

private:
    /// The buttons of the login dialogue.
    struct LoginChoice {
        bool BackClicked, LoginClicked, NewClicked, ForgetClicked;
    };
    /// Where the code step leads.
    struct CodeRoads {
        Callback<> Back, TryAgain, Next;
    };
    using CodeRequest = Task<ReasonResponse<EmailSignUpResponse>> (APIManager::*)(std::string);
    using CodeCheck = Task<ReasonResponse<>> (APIManager::*)(std::string, std::string);

    static void ShowInfo(const std::string& desc);
    static Task<> ShowError(std::string errorMessage);
    static Task<> ShowNotice(std::string title, std::string message);
    static void ShowSetback(std::string message, Callback<> back);
    Task<ReasonResponse<>> RequestStateToken(AuthType type);

    // The dialogues. A bool tells that the player chose to go back.
    Task<LoginChoice> ShowLoginEmailDialogue(Ref<SignUpData> signupData);
    Task<> ShowForgetEmailPasswordDialogue();
    Task<> ShowEmailInputDialogue(Ref<SignUpData> signupData, std::string title);
    Task<bool> ShowEmailCodeDialogue(Ref<SignUpData> signupData);
    Task<bool> ShowPasswordDialogue(Ref<SignUpData> signupData);
    /// Never reports back: false, whatever the player did, and the flow goes on.
    Task<bool> ShowAccountInfoDialogue(Ref<SignUpData> signupData);

    // What the sign-up and the binding share.
    Task<bool> RequestEmailCode(Ref<SignUpData> signupData, CodeRequest request);
    Task<> VerifyEmailCode(Ref<SignUpData> signupData, CodeCheck check, CodeRoads roads);

    Task<> ForgetPasswordAsync(SignupCallback signupCallback);
    Task<> SignupEmailAsync(SignupCallback signupCallback);
    Task<> SignupEmailAsyncStep2(SignupCallback signupCallback, Ref<SignUpData> signupData);
    Task<> SignupEmailAsyncStep3(SignupCallback signupCallback, Ref<SignUpData> signupData);
    Task<> SignupEmailAsyncStep4(SignupCallback signupCallback, Ref<SignUpData> signupData);
    Task<> SignupEmailAsyncStep5(SignupCallback signupCallback, Ref<SignUpData> signupData);

    Task<> BindEmailAsyncStep2(Ref<SignUpData> signupData);
    Task<> BindEmailAsyncStep3(Ref<SignUpData> signupData);
    Task<> BindEmailAsyncStep4(Ref<SignUpData> signupData);
    Task<> BindEmailAsyncStep5(Ref<SignUpData> signupData);

    void OnApplicationFocus(bool hasFocus);
    Task<> ValidateGoogleAsync();
    Task<> SignupGoogleAsyncStep2(SignupCallback signupCallback, Ref<SignUpData> signupData);

    bool _checkGoogleSso = false;
};

}  // namespace Zorvala
