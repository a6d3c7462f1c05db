#pragma once

#include "Game/Common/Ui/VantorToggleController.h"
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class FriendListView;

/// The player's friends, sent requests and received requests. The rows act; the page only follows the social manager.
class PageFriends : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    enum class PageFriendTab { Friend, Outgoing, Incoming };

    void OnCreate() override;
    void Update() override;
    void OnTabToggled(PageFriendTab tab, const Ref<VantorToggle>& toggle);
    void RefreshList();

    Ref<VantorButton> _closeButton, _addFriendButton;
    Ref<Text> _headerLabel;
    Ref<VantorToggle> _toggleFriend, _toggleOutgoing, _toggleIncoming;
    Ref<FriendListView> _listView;
    Ref<VantorToggleController<PageFriendTab>> _toggleController = MakeRef<VantorToggleController<PageFriendTab>>();
    PageFriendTab _currentTab = PageFriendTab::Friend;
    PageHandle _pageOpened;
    bool _needRefresh = false;
};

}  // namespace Zorvala
