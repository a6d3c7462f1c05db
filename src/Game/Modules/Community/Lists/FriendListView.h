#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"
#include "Game/Data/InstanceFriend.h"

namespace Zorvala {

class ProfileInfoView;
class Text;
class ZorvalaButton;

/// What the player can do about a friendship or a request.
enum class FriendAction { Cancel, Remove, Approve, Reject };

/// Asks the server behind the input blocker and, when it agrees, tells the social manager.
Task<> ActOnFriendAsync(FriendAction action, Ref<InstanceFriend> record);

/// One friend or request, with the buttons that fit its state.
class FriendListItemView : public VantorScrollListItemView<Ref<InstanceFriend>> {
public:
    using VantorScrollListItemView::UpdateViews;
    void UpdateViews(int index, const Ref<InstanceFriend>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void UpdateButtons(const InstanceFriend& record);

    Ref<Text> _lastLoginLabel;
    Ref<ProfileInfoView> _profileInfoView;
    Ref<ZorvalaButton> _removeFriendButton, _cancelRequestButton, _approveRequestButton, _rejectRequestButton;
};

/// Friends, sent requests or received ones.
class FriendListView : public VantorScrollListView<Ref<InstanceFriend>, FriendListItemView> {};

}  // namespace Zorvala
