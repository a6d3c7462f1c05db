/*
 * Ties the hub's tabs, notification marks and sub-pages to the managers that own the data. The
 * page keeps no copy of that data: each handler asks the managers again when an event or a tap
 * arrives. Creation connects buttons, toggles and events, and it must come first, because the
 * transition in selects a tab through the toggle controller filled there. One page handle is
 * shared by the mailbox, the profile and the friends, so that they do not open over each other.
 */
#include "Game/Modules/Community/PageCommunity.h"

#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Community/CommunityCalls.h"
#include "Game/Modules/Community/PageFriends.h"
#include "Game/Modules/Community/PageProfile.h"
#include "Game/Modules/Community/SocialManager.h"
#include "Game/Modules/Community/TabViewCommunity.h"
#include "Game/Modules/Community/TabViewLeaderboard.h"
#include "Game/Modules/Community/TabViewTimeline.h"
#include "Game/Modules/Mailbox/MailboxManager.h"
#include "Game/Modules/Mailbox/PageMailbox.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageCommunity);

void PageCommunity::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("mailButton", _mailButton);
    fields.Required("friendButton", _friendButton);
    fields.Required("avatarButton", _avatarButton);
    fields.Required("toggleCommunity", _toggleCommunity);
    fields.Required("toggleTimeline", _toggleTimeline);
    fields.Required("toggleLeaderboard", _toggleLeaderboard);
    fields.Required("profileInfoView", _profileInfoView);
    fields.Required("communityTab", _communityTab);
    fields.Required("timelineTab", _timelineTab);
    fields.Required("leaderboardTab", _leaderboardTab);
    fields.Required("avatarNotification", _avatarNotification);
    fields.Required("mailNotification", _mailNotification);
    fields.Required("timelineNotification", _timelineNotification);
}

void PageCommunity::OnCreate() {
    _closeButton->OnClick(this, &PageCommunity::ClosePage);
    _mailButton->OnClick(this, &PageCommunity::OpenMailbox);
    _friendButton->OnClick(this, &PageCommunity::OpenFriend);
    _avatarButton->OnClick(this, &PageCommunity::OpenProfile);
    _toggleController->AddToggle(PageCommunityTab::Community, _toggleCommunity);
    _toggleController->AddToggle(PageCommunityTab::Timeline, _toggleTimeline);
    _toggleController->AddToggle(PageCommunityTab::Leaderboard, _toggleLeaderboard);
    // Showing and hiding the tabs hangs on this event, so it is connected before TransitInStarted
    // makes the first selection.
    _toggleController->ToggleOnEvt.Add(this, &PageCommunity::ShowTab);

    AccountManager::Instance().PlayerProfileUpdatedEvt.Add(this, &PageCommunity::ShowCard);
    AchievementManager::Instance().AchievementsUpdatedEvt.Add(this, &PageCommunity::CheckNotification);
    AchievementManager::Instance().AchievementClaimedEvt.Add(this, &PageCommunity::CheckNotification);
    MailboxManager::Instance().MailboxUpdatedEvt.Add(this, &PageCommunity::CheckNotification);
    SocialManager::Instance().NewActivityUpdatedEvt.Add(this, &PageCommunity::CheckNotification);
    // The events above report later changes; this call sets the marks from what the managers hold
    // already.
    CheckNotification();
}

void PageCommunity::TransitInStarted() {
    ShowCard();
    ZorvalaPage::TransitInStarted();
    // ShowTab refreshes the timeline and the leaderboard but not the community tab, so its list is
    // refreshed here, as the page comes in. Switching back to that tab later shows the list as it
    // is.
    _communityTab->RefreshList();
    _toggleController->Select(PageCommunityTab::Community, true, true);
}

void PageCommunity::ShowCard() {
    _profileInfoView->SetUi(AccountManager::Instance().PlayerProfile());
}

// Exactly one tab is active afterwards. With Timeline, for example, the community and leaderboard
// tabs go off, the timeline goes on, and then its list is refreshed.
void PageCommunity::ShowTab(PageCommunityTab tab, const Ref<VantorToggle>&) {
    _communityTab->SetActive(tab == PageCommunityTab::Community);
    _timelineTab->SetActive(tab == PageCommunityTab::Timeline);
    _leaderboardTab->SetActive(tab == PageCommunityTab::Leaderboard);
    if (tab == PageCommunityTab::Timeline) _timelineTab->RefreshList();
    if (tab == PageCommunityTab::Leaderboard) _leaderboardTab->RefreshList();
}

// Sets all three marks whichever event called, so one handler can serve all four events and no
// order between them matters.
void PageCommunity::CheckNotification() {
    _avatarNotification->SetActive(AchievementManager::Instance().HasUnClaimedAllTime());
    _mailNotification->SetActive(MailboxManager::Instance().HasUnclaimedMails());
    _timelineNotification->SetActive(SocialManager::Instance().HasNewActivity());
}

void PageCommunity::OpenMailbox() {
    // A tap is dropped while a page opened from any of the three buttons is still pending.
    if (IsPending(_pageOpened)) return;
    _pageOpened = PageOpening::OpenSimpleZorvalaPage<PageMailbox>(true, PageLayer::Overlay);
}

void PageCommunity::OpenProfile() {
    if (!IsPending(_pageOpened)) _pageOpened = PageProfile::Open(InstancePlayer::Current()->Uid());
}

void PageCommunity::OpenFriend() {
    if (!IsPending(_pageOpened)) _pageOpened = PageOpening::OpenPage<PageFriends>(PageLayer::Overlay);
}

}  // namespace Zorvala
