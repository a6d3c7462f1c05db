/*
 * Declares the hub page, which joins three toggles, three tabs and three notification marks. The
 * controller reports the chosen tab by its enum value, and ShowTab turns that value into the one
 * visible tab.
 */
#pragma once

#include "Game/Common/Ui/VantorToggleController.h"
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class ProfileInfoView;
class TabViewCommunity;
class TabViewLeaderboard;
class TabViewTimeline;

// Adding a value takes a toggle in OnCreate and a line in ShowTab; without the latter all tabs
// would be hidden.
enum class PageCommunityTab { Community, Timeline, Leaderboard };

/// The social hub: the player's card over three tabs, and the ways to the mailbox, the profile and the friends.
class PageCommunity : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    void ShowCard();
    void ShowTab(PageCommunityTab tab, const Ref<VantorToggle>&);
    void CheckNotification();
    void OpenMailbox();
    void OpenProfile();
    void OpenFriend();

    Ref<VantorButton> _closeButton, _mailButton, _friendButton, _avatarButton;
    Ref<VantorToggle> _toggleCommunity, _toggleTimeline, _toggleLeaderboard;
    Ref<ProfileInfoView> _profileInfoView;
    Ref<TabViewCommunity> _communityTab;
    Ref<TabViewTimeline> _timelineTab;
    Ref<TabViewLeaderboard> _leaderboardTab;
    Ref<Node> _avatarNotification, _mailNotification, _timelineNotification;
    // Created with the page itself, since OnCreate adds toggles to it straight away.
    Ref<VantorToggleController<PageCommunityTab>> _toggleController =
        MakeRef<VantorToggleController<PageCommunityTab>>();
    PageHandle _pageOpened;
};

}  // namespace Zorvala
