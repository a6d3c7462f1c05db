#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstanceAvatar;
class InstanceBackground;
class InstanceFrame;
class InstanceProfile;
class VantorImage;

/// A player's picture: an avatar, its frame and a background, each of them optional.
class AvatarView : public Component {
public:
    void SetUi(const Ref<InstanceProfile>& profile) { SetUiAsync(profile).Forget(); }
    /// Without a profile it shows a newcomer's picture.
    Task<> SetUiAsync(const Ref<InstanceProfile>& profile);

    void SetUi(const Ref<InstanceAvatar>& avatar);
    void SetUi(const Ref<InstanceFrame>& frame);
    void SetUi(const Ref<InstanceBackground>& background);

    void SetAvatar(int avatarId) { SetAvatarAsync(avatarId).Forget(); }
    void SetFrame(int frameId) { SetFrameAsync(frameId).Forget(); }
    void SetBackground(int bgId) { SetBackgroundAsync(bgId).Forget(); }
    Task<> SetAvatarAsync(int avatarId);
    Task<> SetFrameAsync(int frameId);
    Task<> SetBackgroundAsync(int bgId);

    void DeclareFields(Fields& fields) override;

private:
    Ref<VantorImage> _avatarImage, _frameImage, _backgroundImage;
};

}  // namespace Zorvala
