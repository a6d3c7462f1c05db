/*
 * Shows one of three lists of the social manager, chosen by the toggles, with a header that counts
 * its entries. A toggle rebuilds the list at once, while a change in the social manager only
 * raises a flag that the next Update turns into a rebuild. Both ways end in RefreshList, which
 * reads the current tab and asks the manager anew.
 */
#include "Game/Modules/Community/PageFriends.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/PageOpening.h"
#include "Game/Modules/Community/CommunityCalls.h"
#include "Game/Modules/Community/Lists/FriendListView.h"
#include "Game/Modules/Community/PageProfile.h"
#include "Game/Modules/Community/PageProfileLite.h"
#include "Game/Modules/Community/SocialManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageFriends);

void PageFriends::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("addFriendButton", _addFriendButton);
    fields.Required("headerLabel", _headerLabel);
    fields.Required("toggleFriend", _toggleFriend);
    fields.Required("toggleOutgoing", _toggleOutgoing);
    fields.Required("toggleIncoming", _toggleIncoming);
    fields.Required("listView", _listView);
}

void PageFriends::OnCreate() {
    _closeButton->OnClick(this, &PageFriends::ClosePage);
    _addFriendButton->OnClick([] { PageOpening::OpenPage<PageProfileLite>(PageLayer::Overlay); });
    _toggleController->AddToggle(PageFriendTab::Friend, _toggleFriend);
    _toggleController->AddToggle(PageFriendTab::Outgoing, _toggleOutgoing);
    _toggleController->AddToggle(PageFriendTab::Incoming, _toggleIncoming);
    _toggleController->ToggleOnEvt.Add(this, &PageFriends::OnTabToggled);
    // Several changes before the next Update cost one rebuild, not one each.
    SocialManager::Instance().FriendListUpdatedEvt.Add(this, [this] { _needRefresh = true; });
    _listView->IconClickedEvt.Add(this, [this](const Ref<FriendListItemView>& row) {
        // A row without a model has no player to open, and a second tap is ignored while the
        // profile page is pending.
        if (row->Model && !IsPending(_pageOpened)) _pageOpened = PageProfile::Open(row->Model->GameUserUid());
    });
}

void PageFriends::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _toggleController->Select(PageFriendTab::Friend, true, true);
}

void PageFriends::Update() {
    // The flag is cleared before the rebuild, so a change reported during RefreshList is kept for
    // the next Update.
    if (std::exchange(_needRefresh, false)) RefreshList();
}

void PageFriends::OnTabToggled(PageFriendTab tab, const Ref<VantorToggle>& /*toggle*/) {
    // Stored first, because RefreshList picks its list by this field.
    _currentTab = tab;
    RefreshList();
}

void PageFriends::RefreshList() {
    const SocialManager& social = SocialManager::Instance();
    const auto show = [&](const char* header, const SocialManager::Uids& uids) {
        _listView->SetData(social.GetFriends(uids));
        // The number comes from the uids, not from the rows that GetFriends returned. Three uids
        // on the first tab give "Friends: 3".
        _headerLabel->SetText(Format(header, uids.size()));
    };
    switch (_currentTab) {
        case PageFriendTab::Friend:
            return show("Friends: {0}", social.FriendListUids());
        case PageFriendTab::Outgoing:
            return show("Invites Sent: {0}", social.OutgoingListUids());
        case PageFriendTab::Incoming:
            return show("Friend Requests: {0}", social.IncomingListUids());
    }
}

}  // namespace Zorvala
