/*
 * Shows a pet's name, picture, stars and a ball picked by its rarity, as far as the layout has
 * places for them. The chance is set separately through SetDropRate.
 */
#include "Game/Common/Pets/ZorvalaInstancePetIconView.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/PetBaseStarView.h"
#include "Game/Data/InstancePet.h"

namespace Zorvala {

ZORVALA_COMPONENT(ZorvalaInstancePetIconView);

void ZorvalaInstancePetIconView::DeclareFields(Fields& fields) {
    fields.Optional("baseStarView", _baseStarView);
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("dropRateLabel", _dropRateLabel);
    fields.Optional("ball", _ball);
    fields.Optional("ballSprites", _ballSprites);
    fields.Optional("icon340", _icon340);
}

// The pet is taken by value because it is still read after the wait for the picture.
Task<> ZorvalaInstancePetIconView::SetUi(Ref<InstancePet> pet) {
    if (_nameLabel) _nameLabel->SetText(pet->Name());
    if (_icon340) co_await _icon340->SetAddressableImage(pet->IconAddress340());
    if (_baseStarView) _baseStarView->SetStars(pet->BaseStar());
    // The rarity is the index, so the sprites must follow the enum's order from zero; at() throws
    // for a rarity beyond the list.
    if (_ball) _ball->SetSprite(_ballSprites.at(static_cast<size_t>(pet->Rarity()))).Forget();
}

void ZorvalaInstancePetIconView::SetDropRate(const std::string& text) {
    if (_dropRateLabel) _dropRateLabel->SetText(text);
}

}  // namespace Zorvala
