/*
 * Opens a player's profile and carries out the actions on it. The transition in decides whether
 * the profile is the player's own, fetches it if needed, and takes it from the social manager's
 * cache, which is the page's one source. The actions follow one pattern: ask the server, write its
 * answer into the social manager, then redraw the buttons or marks. The like and friend calls
 * share one flag, while the editors and the name dialog share one page handle.
 */
#include "Game/Modules/Community/PageProfile.h"

#include "Engine/Core/Guard.h"
#include "Game/Common/GenericDialogue/PageGenericInputDialogue.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Achievement/AutoClaimManager.h"
#include "Game/Modules/Community/CommunityCalls.h"
#include "Game/Modules/Community/Editors/ProfileEditors.h"
#include "Game/Modules/Community/Lists/FriendListView.h"
#include "Game/Modules/Community/ProfileAchievementView.h"
#include "Game/Modules/Community/ProfileInfoView.h"
#include "Game/Modules/Community/SocialManager.h"
#include "Game/Util/FormValidator.h"

namespace Zorvala {
namespace {

/// Caches the server's profile. An unreadable answer counts as none, so that the page never opens empty.
Task<> FetchProfileAsync(std::string uid) {
    try {
        if (const auto profile = co_await AskServer("TransitInAsync", &APIManager::GetUserProfileAsync, uid))
            SocialManager::Instance().CacheProfile(*profile);
    } catch (const Cancelled&) {
        // Cancellation must reach the caller, or TransitInAsync would go on and treat it as a
        // failed load.
        throw;
    } catch (...) {
        // The error ends here; the caller learns of it by finding no profile in the cache. If an
        // older one is cached, that one is shown.
        ReportError("Fetching a profile", std::current_exception());
    }
}

}  // namespace

ZORVALA_COMPONENT(PageProfile);

PageHandle PageProfile::Open(std::string uid, bool refetch) {
    // CheckAutoClaim is not given and keeps its default of true, so a page opened this way offers
    // the claim on the own profile.
    return PageOpening::OpenSimpleZorvalaPage<PageProfile>({std::move(uid), refetch}, PageLayer::Overlay);
}

void PageProfile::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("profileInfoView", _profileInfoView);
    fields.Required("editBackgroundButton", _editBackgroundButton);
    fields.Required("editAvatarButton", _editAvatarButton);
    fields.Required("editNameButton", _editNameButton);
    fields.Required("editEmblemButton", _editEmblemButton);
    fields.Required("editShowcaseButton", _editShowcaseButton);
    fields.Required("copyIdButton", _copyIdButton);
    fields.Required("likeButton", _likeButton);
    fields.Required("likeState", _likeState);
    fields.Required("addFriendButton", _addFriendButton);
    fields.Required("cancelAddFriendButton", _cancelAddFriendButton);
    fields.Required("removeFriendButton", _removeFriendButton);
    fields.Optional("achievementView", _achievementView);
    fields.Required("selfObjects", _selfObjects);
    fields.Required("otherObjects", _otherObjects);
}

// Defined here and not in the header, so it can be instantiated in this source file, as OnCreate
// does for the four editors. Another source file could not use it without its definition.
template <class Editor>
void PageProfile::OpenEditor() {
    if (!IsPending(_pageOpened)) _pageOpened = PageOpening::OpenPage<Editor>(PageLayer::Overlay);
}

void PageProfile::OnCreate() {
    _closeButton->OnClick(this, &PageProfile::ClosePage);
    _likeButton->OnClickAsync(this, &PageProfile::LikeClickedAsync);
    _addFriendButton->OnClickAsync(this, &PageProfile::AddFriendClicked);
    _cancelAddFriendButton->OnClickAsync(this, &PageProfile::CancelAddFriendClicked);
    _removeFriendButton->OnClickAsync(this, &PageProfile::RemoveFriendClicked);
    _editAvatarButton->OnClick(this, &PageProfile::OpenEditor<PageAvatarSelection>);
    _editBackgroundButton->OnClick(this, &PageProfile::OpenEditor<PageBackgroundSelection>);
    _editEmblemButton->OnClick(this, &PageProfile::OpenEditor<PageEmblemSelection>);
    _editShowcaseButton->OnClick(this, &PageProfile::OpenEditor<PageShowcaseSelection>);
    _editNameButton->OnClick(this, &PageProfile::EditNameClicked);
    _copyIdButton->OnClick(this, &PageProfile::CopyIdClicked);
    SocialManager::Instance().ProfileUpdatedEvt.Add(this, &PageProfile::OnProfileUpdated);
}

void PageProfile::OnProfileUpdated(const Ref<InstanceProfile>& profile) {
    // The event's profile serves for the match; what is drawn is the object the page took from the
    // cache. Until that is set, during the first fetch, updates are passed over, as TransitInAsync
    // draws the view itself afterwards.
    if (_instanceProfile && profile->Uid() == _instanceProfile->Uid()) _profileInfoView->SetUi(_instanceProfile);
}

Task<> PageProfile::TransitInAsync() {
    SocialManager& social = SocialManager::Instance();
    _isSelf = AccountManager::Instance().IsUser(Uid());
    for (const Ref<Node>& each : _selfObjects) each->SetActive(_isSelf);
    for (const Ref<Node>& each : _otherObjects) each->SetActive(!_isSelf);

    // The page is not fit to be seen until it has its profile.
    SetActive(false);
    // With Refetch the server is asked in any case, without it only when nothing is cached.
    // Open(uid, false) for a cached player therefore makes no call here.
    if (Data().Data.Refetch || !social.GetProfile(Uid())) co_await FetchProfileAsync(Uid());
    SetActive(true);
    // Looked up again after the fetch, since FetchProfileAsync returns nothing and may have
    // failed.
    _instanceProfile = social.GetProfile(Uid());
    if (!_instanceProfile) {
        ClosePage();
        MainAppDialogues::ShowGenericDialogue("Error", "This profile could not be loaded. Please try again.", "Close");
        SetActive(false);
        co_return;
    }
    // The members below rely on _instanceProfile being set, so the buttons and the view are filled
    // after the null check and before the base class runs its transition.
    UpdateButton();
    _profileInfoView->SetUi(_instanceProfile);
    // Not awaited, so the claim offer does not hold up the transition. The achievement view is
    // optional in the layout, hence the check.
    if (_isSelf && _achievementView) ShowAchievementsAsync().Forget();
    co_await ZorvalaPage::TransitInAsync();
}

/// With the offer of claimable achievements, the tiles are filled once the offer is over.
Task<> PageProfile::ShowAchievementsAsync() {
    if (Data().Data.CheckAutoClaim) {
        co_await AutoClaimManager::Instance().CheckAchievementAutoClaimAsync();
        // The page may have been destroyed during the wait, and its members must not be touched
        // then.
        if (IsDestroyed()) co_return;
    }
    _achievementView->SetUi(_instanceProfile);
}

void PageProfile::UpdateButton() {
    // On the own profile nothing is changed here, not even the like mark.
    if (_isSelf) return;
    UpdateLikeStatus();
    const SocialManager& social = SocialManager::Instance();
    // Friendship wins over a pending request, so exactly one of the three buttons is active. A
    // player found in both lists gets the remove button, not the cancel button.
    const bool isFriend = social.IsFriend(Uid()), wasAsked = !isFriend && social.IsOutgoingRequest(Uid());
    _removeFriendButton->SetActive(isFriend);
    _cancelAddFriendButton->SetActive(wasAsked);
    _addFriendButton->SetActive(!isFriend && !wasAsked);
}

void PageProfile::UpdateLikeStatus() {
    _likeState->SetActive(_instanceProfile->Liked());
}

Task<> PageProfile::LikeClickedAsync() {
    // A profile already liked sends nothing, so a like cannot be given twice or taken back from
    // here.
    if (_blockApi || _isSelf || _instanceProfile->Liked()) co_return;
    // Both guards live in the coroutine: they last across the await and end on every way out, an
    // exception included.
    const ScopeGuard calling = RaiseFlag(_blockApi);
    const ScopeGuard blocker = BlockInput();
    if (const auto liked = co_await AskServer("LikeClickedAsync", &APIManager::LikeUserAsync, Uid())) {
        SocialManager::Instance().CacheProfile(*liked);
        UpdateLikeStatus();
    }
}

Task<> PageProfile::AddFriendClicked() {
    if (_blockApi) co_return;
    const ScopeGuard calling = RaiseFlag(_blockApi);
    const ScopeGuard blocker = BlockInput();
    // The social manager is updated before UpdateButton, which reads the request state from it.
    // Without an answer the add button stays.
    if (const auto sent = co_await AskServer("AddFriendClicked", &APIManager::SendRequestAsync, Uid())) {
        SocialManager::Instance().UpdateOutgoingRequest(*sent);
        UpdateButton();
    }
}

Task<> PageProfile::CancelAddFriendClicked() {
    if (_blockApi) co_return;
    const ScopeGuard calling = RaiseFlag(_blockApi);
    // The flag is already raised at this point; the early return below lowers it again through the
    // guard.
    const Ref<InstanceFriend> request = SocialManager::Instance().GetFriend(Uid());
    if (!request) co_return;
    const ScopeGuard blocker = BlockInput();
    // The record carries two ids: the server call takes FriendUid, while the cached request is
    // removed by GameUserUid. Mixing them up would address the wrong entry.
    if (co_await AskServer("CancelAddFriendClicked", &APIManager::CancelRequestAsync, request->FriendUid())) {
        SocialManager::Instance().RemoveOutgoingRequest(request->GameUserUid());
        UpdateButton();
    }
}

Task<> PageProfile::RemoveFriendClicked() {
    if (_blockApi) co_return;
    const ScopeGuard calling = RaiseFlag(_blockApi);
    const Ref<InstanceFriend> friendship = SocialManager::Instance().GetFriend(Uid());
    if (!friendship) co_return;
    const ScopeGuard blocker = BlockInput();
    // The cached friendship goes only after the server has answered, so a failed call leaves the
    // list and the buttons as they were.
    if (co_await AskServer("RemoveFriendClicked", &APIManager::DeleteFriendAsync, friendship->FriendUid())) {
        SocialManager::Instance().RemoveFriend(Uid());
        UpdateButton();
    }
}

void PageProfile::CopyIdClicked() {
    CopyPlayerId(Uid());
}

Task<> PageProfile::ChangeNameAsync(std::string value) {
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [value](APIManager& api) { return api.ChangeDisplayNameAsync(value); }, "ChangeNameAsync");
    // The name stored is the one the server sent back, not the value passed in. On failure the
    // cached name stays.
    if (answer.IsOk()) SocialManager::Instance().OverrideProfileName(Uid(), *answer.Value);
}

void PageProfile::EditNameClicked() {
    if (IsPending(_pageOpened)) return;
    const auto name = MakeRef<InputFieldParam>();
    // The dialog starts from the current name, so the player edits it instead of typing it anew.
    name->DefaultValue = _instanceProfile->DisplayName();

    GenericInputDialogueParam form;
    form.Title = "Edit Name";
    form.Info = FormValidator::GetNameInfo();
    form.InputFieldParams = {name};
    form.PrimaryButton = {.Label = "Cancel", .CloseOnClick = true};
    form.SecondaryButton = {.Label = "Change", .CallbackAsync = {this, &PageProfile::ChangeNameClickedAsync}};
    _pageOpened = MainAppDialogues::ShowGenericInputDialogue(std::move(form));
}

Task<> PageProfile::ChangeNameClickedAsync(Ref<PageGenericInputDialogue> dialogue) {
    // Relies on the form having at least one input field; EditNameClicked gives it exactly one.
    const std::string name = dialogue->InputFieldViews().front()->InputValue();
    // A name that fails the local check is reported in the dialog and costs no server call.
    if (const auto check = FormValidator::ValidateName(name); !check.Ok) co_return dialogue->ShowError(check.Message);

    const auto answer = co_await APIManager::Instance().DoServerCall(
        [name](APIManager& api) { return api.ChangeDisplayNameAsync(name); }, "EditNameClicked");
    // The dialog stays open on a refusal, so the player can correct the name and try again. It is
    // closed below, once the new name is cached.
    if (!answer.IsOk()) co_return dialogue->ShowError(answer.Message);
    SocialManager::Instance().OverrideProfileName(Uid(), *answer.Value);
    dialogue->ClosePage();
}

}  // namespace Zorvala
