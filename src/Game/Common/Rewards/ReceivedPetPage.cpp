/*
 * Fills the page of one received pet and plays its reveal. TransitInStarted takes over the HUD
 * pause and sets the pictures, while TransitInAsync shows the ball ahead of the base transition
 * and cheers from Legendary upwards. The star flight and the leave are steps for derived pages to
 * call; `_pause` is held until the leave or the destruction of the page.
 */
#include "Game/Common/Rewards/ReceivedPetPage.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Game/Common/Pets/PetFusionViewUi.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Rewards/PageCollectResource.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/PetBaseStarView.h"

namespace Zorvala {

void ReceivedPetPage::DeclareFields(Fields& fields) {
    CollectPage::DeclareFields(fields);
    fields.Required("petImage", _petImage);
    fields.Required("ballImage", _ballImage);
    fields.Required("newBanner", _newBanner);
    fields.Required("ballSprites", _ballSprites);
    fields.Required("petFusionImage", _petFusionImage);
    fields.Required("petInfoView", _petInfoView);
    fields.Required("sfxCheer", _sfxCheer);
}

void ReceivedPetPage::TransitInStarted() {
    _pause = TopMenuPause::Adopt(Data().TopMenuUpdatePauseId);

    const Ref<InstancePet>& pet = Data().Pet;
    const Ref<InstancePetFusion>& fused = pet->PetFusion();
    // One of the two pictures is active at a time: the fusion view for a fused pet, the icon for
    // any other.
    _petImage->SetActive(!fused);
    _petFusionImage->SetActive(fused != nullptr);
    (fused ? _petFusionImage->SetSpriteAsync(fused) : _petImage->SetAddressableImage(pet->IconAddress340())).Forget();
    _petInfoView->SetUi(pet).Forget();
    _newBanner->SetActive(Data().IsNew);
    CollectPage::TransitInStarted();
}

Task<> ReceivedPetPage::TransitInAsync() {
    const Rarity rarity = Data().Pet->Rarity();
    // `_ballSprites` needs an entry for each rarity that comes here. This ball is built before
    // `value_or` chooses, so `at` throws for a missing entry even when the data brings its own
    // ball.
    const GachaponBallData ballOfRarity{.Icon340 = _ballSprites.at(static_cast<size_t>(rarity))};
    co_await ShowBall(_ballImage, Data().GachaponBall.value_or(ballOfRarity));
    co_await CollectPage::TransitInAsync();
    if (rarity >= Rarity::Legendary) _sfxCheer->Play();
}

Task<> ReceivedPetPage::FlyStarsAsync() {
    if (Data().Converted) return _petInfoView->BaseStarView()->ConvertToResource(Data().Converted);
    return _petInfoView->BaseStarView()->BurstToHud(1, Data().FakeTotalStarCountOnHud);
}

Task<> ReceivedPetPage::ResumeHudAndLeaveAsync() {
    // The pause ends before the base transition out begins, not after it.
    _pause.Release();
    return CollectPage::TransitOutAsync();
}

}  // namespace Zorvala
