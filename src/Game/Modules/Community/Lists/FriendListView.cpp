/*
 * Shows a friend or a request as a list row and carries out what its buttons ask. UpdateViews
 * fills the texts and shows the buttons that fit the record. A click passes the row's current
 * Model to ActOnFriendAsync, which asks the server and, given a value, changes the lists held by
 * the SocialManager. The row itself is not touched by the action.
 */
#include "Game/Modules/Community/Lists/FriendListView.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Modules/Community/CommunityCalls.h"
#include "Game/Modules/Community/ProfileInfoView.h"
#include "Game/Modules/Community/SocialManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(FriendListItemView);
ZORVALA_COMPONENT(FriendListView);

Task<> ActOnFriendAsync(FriendAction action, Ref<InstanceFriend> record) {
    if (!record) co_return;
    const ScopeGuard blocker = BlockInput();
    SocialManager& social = SocialManager::Instance();
    // The server is asked with the friend uid, while the SocialManager's entries are removed by
    // the game user uid. Both are copied before the first wait.
    const std::string uid = record->FriendUid(), player = record->GameUserUid();
    switch (action) {
        case FriendAction::Cancel:
            if (co_await AskServer("CancelClickedAsync", &APIManager::CancelRequestAsync, uid))
                social.RemoveOutgoingRequest(player);
            break;
        case FriendAction::Remove:
            if (co_await AskServer("RemoveClickedAsync", &APIManager::DeleteFriendAsync, uid))
                social.RemoveFriend(player);
            break;
        case FriendAction::Approve:
            // The only action whose answer is used for its content: it carries the friends to
            // store. The others just need a value to be there.
            if (const auto friends = co_await AskServer("ApproveClickedAsync", &APIManager::ConfirmRequestAsync, uid))
                social.UpdateFriends(*friends);
            break;
        case FriendAction::Reject:
            if (co_await AskServer("RejectClickedAsync", &APIManager::RejectRequestAsync, uid))
                social.RemoveIncomingRequest(player);
            break;
    }
}

void FriendListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("lastLoginLabel", _lastLoginLabel);
    fields.Required("profileInfoView", _profileInfoView);
    fields.Required("removeFriendButton", _removeFriendButton);
    fields.Required("cancelRequestButton", _cancelRequestButton);
    fields.Required("approveRequestButton", _approveRequestButton);
    fields.Required("rejectRequestButton", _rejectRequestButton);
}

void FriendListItemView::OnCreate() {
    const auto bind = [this](const Ref<ZorvalaButton>& button, FriendAction action) {
        // Model is read at the click, not at the binding, so a row reused for another record acts
        // on the one it shows.
        button->OnClickAsync(this, [this, action] { return ActOnFriendAsync(action, Model); });
    };
    bind(_cancelRequestButton, FriendAction::Cancel);
    bind(_removeFriendButton, FriendAction::Remove);
    bind(_approveRequestButton, FriendAction::Approve);
    bind(_rejectRequestButton, FriendAction::Reject);
}

void FriendListItemView::UpdateViews(int index, const Ref<InstanceFriend>& model) {
    if (model) {
        const auto& profile = model->SFriend().Profile;
        _profileInfoView->SetUi(SocialManager::Instance().GetProfile(model->GameUserUid()));
        // Without a profile, or without a login time in it, the label is emptied.
        _lastLoginLabel->SetText(TimeAgo(profile ? profile->LastLogin : std::nullopt));
        UpdateButtons(*model);
    }
    VantorScrollListItemView::UpdateViews(index, model);
}

void FriendListItemView::UpdateButtons(const InstanceFriend& record) {
    // Friendship outranks a request, and incoming outranks outgoing. A record that is both
    // incoming and outgoing therefore offers approve and reject, but not cancel.
    const bool isIncoming = !record.IsFriend() && record.IsIncoming();
    _removeFriendButton->SetActive(record.IsFriend());
    _approveRequestButton->SetActive(isIncoming);
    _rejectRequestButton->SetActive(isIncoming);
    _cancelRequestButton->SetActive(!record.IsFriend() && !isIncoming && record.IsOutgoing());
}

}  // namespace Zorvala
