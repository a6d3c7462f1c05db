#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstanceProfile;
class PageGenericInputDialogue;
class ProfileAchievementView;
class ProfileInfoView;

/// Whose profile to show.
struct ProfileRequest {
    std::string Uid;
    /// Asks the server even when the profile is cached.
    bool Refetch = true;
    /// On the own profile, first offers the achievements that can be claimed.
    bool CheckAutoClaim = true;
};

/// One player's public profile: the own one with its editors, or another's with the like and friend buttons.
class PageProfile : public ZorvalaPage<ZorvalaPageParam<ProfileRequest>> {
public:
    static PageHandle Open(std::string uid, bool refetch = true);

    void DeclareFields(Fields& fields) override;
    Task<> TransitInAsync() override;

    // One like or friend call at a time; the others are ignored while it runs.
    Task<> LikeClickedAsync();
    Task<> AddFriendClicked();
    /// Withdraws the player's request to the shown player; without a cached request nothing is sent.
    Task<> CancelAddFriendClicked();
    Task<> RemoveFriendClicked();
    /// Renames the player without the dialog and without its checks.
    Task<> ChangeNameAsync(std::string value);
    void CopyIdClicked();
    /// The like mark, and on another player's profile the one friend button that fits.
    void UpdateButton();
    void UpdateLikeStatus();

private:
    void OnCreate() override;
    const std::string& Uid() const { return Data().Data.Uid; }
    void OnProfileUpdated(const Ref<InstanceProfile>& profile);
    Task<> ShowAchievementsAsync();

    template <class Editor>
    void OpenEditor();
    void EditNameClicked();
    Task<> ChangeNameClickedAsync(Ref<PageGenericInputDialogue> dialogue);

    Ref<VantorButton> _closeButton;
    Ref<ProfileInfoView> _profileInfoView;
    Ref<ZorvalaButton> _editBackgroundButton, _editAvatarButton, _editNameButton, _editEmblemButton,
        _editShowcaseButton;
    Ref<ZorvalaButton> _copyIdButton, _likeButton, _addFriendButton, _cancelAddFriendButton, _removeFriendButton;
    Ref<Node> _likeState;
    Ref<ProfileAchievementView> _achievementView;
    std::vector<Ref<Node>> _selfObjects, _otherObjects;
    Ref<InstanceProfile> _instanceProfile;
    PageHandle _pageOpened;
    bool _isSelf = false;
    bool _blockApi = false;
};

}  // namespace Zorvala
