/*
 * Shows the player's own card and looks up another player by the id typed in. The search button
 * and submitting the input run the same coroutine, which asks the server first and opens the
 * profile page if the answer is good, or shows the error otherwise.
 */
#include "Game/Modules/Community/PageProfileLite.h"

#include "Engine/Ui/TextInput.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Community/CommunityCalls.h"
#include "Game/Modules/Community/PageProfile.h"
#include "Game/Modules/Community/ProfileInfoView.h"
#include "Schema/Wire/Social.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageProfileLite);

void PageProfileLite::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("copyIdButton", _copyIdButton);
    fields.Required("searchButton", _searchButton);
    fields.Required("profileInfoView", _profileInfoView);
    fields.Required("searchInputView", _searchInputView);
}

void PageProfileLite::TransitInStarted() {
    _closeButton->OnClick(this, &PageProfileLite::ClosePage);
    _copyIdButton->OnClick([] { CopyPlayerId(InstancePlayer::Current()->Uid()); });
    _searchButton->OnClickAsync(this, &PageProfileLite::SearchClickedAsync);
    _searchInputView->SubmittedEvt.Add(this, &PageProfileLite::SearchClickedAsync);
    _profileInfoView->SetUi(AccountManager::Instance().PlayerProfile());
    ZorvalaPage::TransitInStarted();
}

Task<> PageProfileLite::SearchClickedAsync() {
    const std::string uid = _searchInputView->Value();
    // Drops an empty id, and a second search while one is running or the found profile is still
    // pending.
    if (_isSearching || IsPending(_profileOpened) || uid.empty()) co_return;
    const ScopeGuard searching = RaiseFlag(_isSearching);
    const auto answer =
        co_await APIManager::Instance().DoServerCall([uid](APIManager& api) { return api.GetUserProfileAsync(uid); });
    if (answer.IsOk()) {
        // The uid comes from the answer, not from the input. Passing false lets the profile page
        // use a cached profile; it asks the server only if there is none.
        _profileOpened = PageProfile::Open(answer.Value->Uid, false);
    } else {
        MainAppDialogues::ShowGenericDialogue("Error", answer.Message, "Close");
    }
}

}  // namespace Zorvala
