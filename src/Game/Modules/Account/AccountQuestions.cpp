/*
 * Opens a page for each question and suspends the caller until that page has been removed. The
 * page's button handler writes the choice into a value shared with the waiting coroutine, which
 * returns it afterwards. Requests to the server are separate methods, so the flow for a new
 * account only collects answers and leaves the sending to its caller.
 */
#include <memory>

#include "Base/Format.h"
#include "Game/Common/GenericDialogue/PageGenericInputDialogue.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainAppDialogues.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Account/PageGenderSelection.h"
#include "Game/Server/APIManager.h"
#include "Game/Util/FormValidator.h"

// What the account manager asks the player, and what it sends of the answers.
namespace Zorvala {
namespace {

constexpr int kMinNameLength = 3;

/// The name's rules allow no character of the markup.
void ConfirmName(const Ref<PageGenericInputDialogue>& dialogue, std::string& name) {
    const std::string typed = dialogue->InputFieldViews().front()->InputValue();
    // Both checks run before the loop starts, and the first failure in this order is shown. A name
    // that breaks both rules gets the message of ValidateName, and the dialogue stays open for
    // another try.
    for (const auto& check :
         {FormValidator::ValidateName(typed), FormValidator::ValidateMinLength(typed, kMinNameLength)}) {
        if (!check.Ok) return dialogue->ShowError(check.Message);
    }
    // Stored before the player confirms. Cancel leaves the input page open, and the next valid
    // attempt overwrites the value; Confirm closes the page, which lets ShowNameDialogue return
    // it.
    name = typed;
    MainAppDialogues::ShowGenericDialogue(
        "Confirmation",
        "Are you sure you want to choose <color=red>[" + name +
            "]</color> as your name? You cannot change name later in the game",
        {.Primary = {"Cancel"}, .Secondary = {"Confirm", {dialogue, &PageGenericInputDialogue::ClosePage}}});
}

}  // namespace

Task<GenderType> AccountManager::ShowGenderSelectionPage(GenderType gender) {
    // Shared with the page's handler, so it lives as long as either needs it. It starts as the
    // given gender, which is what remains when nothing is confirmed.
    const auto answer = std::make_shared<GenderType>(gender);
    const auto confirm = [answer](GenderType chosen) {
        *answer = chosen;
        PageManager::Instance().ClosePage<PageGenderSelection>();
    };
    co_await PageManager::WaitUntilPageIsRemoved(PageManager::Instance().OpenSimpleZorvalaPage<PageGenderSelection>(
        {.Gender = gender, .ConfirmClicked = confirm}, PageLayer::Overlay, true));
    co_return *answer;
}

// Needs a held player. The player and the listeners change only once the server has agreed, so a
// refusal leaves both as they were; the caller then gets a default response without the server's
// message.
Task<ApiResponse<GenderType>> AccountManager::ApiChangeGender(GenderType gender) {
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [gender](APIManager& api) { return api.ChangeGenderAsync(gender); });
    if (!answer.IsOk()) co_return ApiResponse<GenderType>();
    _player->LocalSetGender(gender);
    GenderChangeEvt(gender);
    co_return ApiResponse(ApiResponseType::Success, gender);
}

Task<std::string> AccountManager::ShowNameDialogue(std::string value) {
    const auto name = std::make_shared<std::string>(value);
    GenericInputDialogueParam param;
    param.Title = "Name";
    param.Message = "Input your name here";
    param.Info = FormValidator::GetNameInfo();
    param.InputFieldParams = {MakeRef<InputFieldParam>("", "Enter Name...")};
    param.InputFieldParams.front()->DefaultValue = value;
    // The handler keeps its own share of the name. It does not close the page itself, since the
    // name must first pass the checks and the second dialogue.
    param.SecondaryButton = {.Label = "Confirm", .Callback = [name](Ref<PageGenericInputDialogue> dialogue) {
                                 ConfirmName(dialogue, *name);
                             }};
    co_await PageManager::WaitUntilPageIsRemoved(MainAppDialogues::ShowGenericInputDialogue(std::move(param)));
    co_return *name;
}

Task<NewAccountForm> AccountManager::StartNewAccountFlow() {
    NewAccountForm form;
    form.Name = co_await ShowNameDialogue("");
    MainAppLog::Log("AccountManager", "Create New Account: Set name [" + form.Name + "]");
    // Dismissing the page therefore gives Male, not the form's initial None.
    form.Gender = co_await ShowGenderSelectionPage(GenderType::Male);
    MainAppLog::Log("AccountManager", Format("Create New Account: Set gender [{0}]", EnumName(form.Gender)));
    co_return form;
}

// Needs a held player, whose settings are read before the call starts. The caller is not told
// whether the server took them.
Task<> AccountManager::ApiSaveSettings(bool showRobot) {
    co_await APIManager::Instance().DoServerCall(
        [settings = _player->Settings()](APIManager& api) { return api.SetSettingsAsync(settings); }, "ApiSaveSettings",
        {.ShowRobot = showRobot});
}

}  // namespace Zorvala
