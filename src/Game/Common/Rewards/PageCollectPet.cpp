/*
 * Presents one pet and, when it is new, its avatar as a further reward. The collect button is
 * armed once the entrance has ended. On the way out the stars are awaited before the HUD resumes,
 * while a new pet's avatar flies alongside on its own task.
 */
#include "Game/Common/Rewards/PageCollectPet.h"

#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Modules/Tutorial/InitialTutorialPlayer.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageCollectPet);

void PageCollectPet::DeclareFields(Fields& fields) {
    ReceivedPetPage::DeclareFields(fields);
    fields.Required("avatarRewardIconView", _avatarRewardIconView);
    fields.Required("avatarRewardAnimation", _avatarRewardAnimation);
    fields.Optional("petFoot", _petFoot);
    fields.Optional("wordsBand", _wordsBand);
}

void PageCollectPet::TransitInStarted() {
    if (Data().IsNew) {
        _avatarRewardIconView->SetUi(InstanceResourceFactory::Create(ResourceType::Avatar, Data().Pet->AvatarId(), 1),
                                     false);
    }
    if (!InitialTutorialPlayer::Instance()) CloseWordsBand();
    ReceivedPetPage::TransitInStarted();
}

void PageCollectPet::CloseWordsBand() {
    // The move is relative to the current position: with a band of 100, a foot at y 20 goes to
    // 120.
    if (_petFoot) _petFoot->SetAnchoredPosition(_petFoot->AnchoredPosition() + Vec2{0, _wordsBand});
}

Task<> PageCollectPet::TransitInAsync() {
    co_await ReceivedPetPage::TransitInAsync();
    ArmCollectButton();
}

Task<> PageCollectPet::TransitOutAsync() {
    if (Data().IsNew) FlyAvatarAsync().Forget();
    co_await FlyStarsAsync();
    co_await ResumeHudAndLeaveAsync();
}

Task<> PageCollectPet::FlyAvatarAsync() {
    co_await _avatarRewardAnimation->TransitInAsync();
    // The exit does not await this task, so the page can be gone by the time the animation ends.
    if (IsDestroyed()) co_return;
    MainCanvas()->CollectResourceView->Burst(_avatarRewardIconView);
    _avatarRewardIconView->SetActive(false);
}

}  // namespace Zorvala
