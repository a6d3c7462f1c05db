/*
 * Draws a picture from three layers, each loaded by its number. The overloads of SetUi all end in
 * the three async setters, which differ only in image and address pattern and share Load.
 * SetUiAsync joins them into one task, while the plain setters start the load and do not wait for
 * it.
 */
#include "Game/Common/Views/AvatarView.h"

#include "Base/Format.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/World.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Data/PlainResources.h"

namespace Zorvala {

namespace {

constexpr int kDefaultAvatarId = 1;
constexpr int kDefaultFrameId = 0;
constexpr int kDefaultBackgroundId = 1;

Task<> Load(const Ref<VantorImage>& image, const char* pattern, int id) {
    // A layout may leave out a layer, whose load then has nothing to do.
    if (!image) return {};
    // The server may name a cosmetic that is newer than this client's pictures.
    const std::string address = Format(pattern, id);
    // An unknown number clears the image, so that a view used again does not go on showing the
    // layer of the player before.
    return World::Get<Assets>().Exists(address) ? image->SetAddressableImage(address) : image->SetSprite(nullptr);
}

}  // namespace

ZORVALA_COMPONENT(AvatarView);

void AvatarView::DeclareFields(Fields& fields) {
    fields.Optional("avatarImage", _avatarImage);
    fields.Optional("frameImage", _frameImage);
    fields.Optional("backgroundImage", _backgroundImage);
}

Task<> AvatarView::SetUiAsync(const Ref<InstanceProfile>& profile) {
    // Without a profile the numbers are 1, 0 and 1, which ask for "avatar_1", "frame_0" and
    // "background_1".
    return WhenAll({SetAvatarAsync(profile ? profile->AvatarId() : kDefaultAvatarId),
                    SetFrameAsync(profile ? profile->FrameId() : kDefaultFrameId),
                    SetBackgroundAsync(profile ? profile->BackgroundId() : kDefaultBackgroundId)});
}

// Changes the avatar alone; frame and background stay as they are. The avatar must not be null.
void AvatarView::SetUi(const Ref<InstanceAvatar>& avatar) {
    SetAvatar(avatar->TypeId());
}

void AvatarView::SetUi(const Ref<InstanceFrame>& frame) {
    SetFrame(frame->TypeId());
}

void AvatarView::SetUi(const Ref<InstanceBackground>& background) {
    SetBackground(background->TypeId());
}

Task<> AvatarView::SetAvatarAsync(int avatarId) {
    return Load(_avatarImage, "avatar_{0}", avatarId);
}

Task<> AvatarView::SetFrameAsync(int frameId) {
    return Load(_frameImage, "frame_{0}", frameId);
}

Task<> AvatarView::SetBackgroundAsync(int bgId) {
    return Load(_backgroundImage, "background_{0}", bgId);
}

}  // namespace Zorvala
