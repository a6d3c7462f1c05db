#include "Game/Common/Rewards/ReceivedPetPage.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Ui/Text.h"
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
    fields.Required("nameLabel", _nameLabel);
    fields.Required("baseStarView", _baseStarView);
    fields.Required("sfxCheer", _sfxCheer);
}

void ReceivedPetPage::TransitInStarted() {
    _pause = TopMenuPause::Adopt(Data().TopMenuUpdatePauseId);

    const Ref<InstancePet>& pet = Data().Pet;
    // TODO(PetFusionViewUi): for a fused pet, hide _petImage and draw it with SetSpriteAsync(pet->PetFusion(), true)
    _petImage->SetAddressableImage(pet->IconAddress340()).Forget();
    // TODO(PetInfoView): show the whole panel (combat power, level, skills) in place of the name and the stars
    _nameLabel->SetText(pet->Name());
    _baseStarView->SetStars(pet->BaseStar());
    _newBanner->SetActive(Data().IsNew);
    CollectPage::TransitInStarted();
}

Task<> ReceivedPetPage::TransitInAsync() {
    const Rarity rarity = Data().Pet->Rarity();
    const GachaponBallData ballOfRarity{.Icon340 = _ballSprites.at(static_cast<size_t>(rarity))};
    co_await ShowBall(_ballImage, Data().GachaponBall.value_or(ballOfRarity));
    co_await CollectPage::TransitInAsync();
    if (rarity >= Rarity::Legendary) _sfxCheer->Play();
}

Task<> ReceivedPetPage::FlyStarsAsync() {
    if (Data().Converted) return _baseStarView->ConvertToResource(Data().Converted);
    return _baseStarView->BurstToHud(1, Data().FakeTotalStarCountOnHud);
}

Task<> ReceivedPetPage::ResumeHudAndLeaveAsync() {
    _pause.Release();
    return CollectPage::TransitOutAsync();
}

}  // namespace Zorvala
