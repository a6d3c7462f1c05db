/*
 * Spreads one resource over whichever optional parts the icon has. Filling from a reward stores
 * the reward and goes on with its resource; filling from a resource stores that first, because the
 * helpers for the ball, the stars and the quantity read it from the member. Later calls, such as a
 * new quantity or a flight to the HUD, go by that same member and so by the resource set last.
 */
#include "Game/Common/Views/ZorvalaResourceIconView.h"

#include "Base/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/Greyscale.h"
#include "Game/Common/Views/PetBaseStarView.h"
#include "Game/Data/InstanceItem.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/PlainResources.h"
#include "Game/Util/StringUtil.h"

namespace Zorvala {

namespace {

Ref<Sprite> SpriteOf(const Ref<VantorImage>& icon) {
    // A size that the icon lacks yields a null sprite.
    return icon ? icon->Image()->Sprite() : nullptr;
}

}  // namespace

ZORVALA_COMPONENT(ZorvalaResourceIconView);

void ZorvalaResourceIconView::DeclareFields(Fields& fields) {
    fields.Optional("icon96", _icon96);
    fields.Optional("icon128", _icon128);
    fields.Optional("icon340", _icon340);
    fields.Optional("quantityPrefix", _quantityPrefix);
    fields.Optional("quantitySuffix", _quantitySuffix);
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("quantityLabel", _quantityLabel);
    fields.Optional("iconEffects", _iconEffects);
    fields.Optional("ball", _ball);
    fields.Optional("ballSprites", _ballSprites);
    fields.Optional("starView", _starView);
}

void ZorvalaResourceIconView::SetUi(Ref<Zorvala::RewardDisplay> rewardDisplay, bool includeCap) {
    RewardDisplay = std::move(rewardDisplay);
    // The parameter has been moved from, so the resource has to be read through the member.
    SetUi(RewardDisplay->Resource(), includeCap);
}

void ZorvalaResourceIconView::SetUi(Ref<InstanceResource> resource, bool includeCap) {
    Resource = resource;
    if (_nameLabel) _nameLabel->SetText(resource->Name());
    if (_icon96) _icon96->SetAddressableImage(resource->IconAddress96()).Forget();
    if (_icon128) _icon128->SetAddressableImage(resource->IconAddress128()).Forget();
    if (_icon340) _icon340->SetAddressableImage(resource->IconAddress340()).Forget();
    if (_ball) ShowBall();
    if (_starView) ShowStars();

    // Anything but an item shows its plain quantity even when the cap is asked for. The capped
    // text bypasses the numeric overload, so it takes no prefix or suffix, and an item at zero
    // still reads "0/50".
    if (const auto item = resource.As<InstanceItem>(); item && includeCap) {
        SetQuantity(Format("{0}/{1}", item->Quantity(), item->ResourceCap()));
    } else {
        SetQuantity(resource->Quantity());
    }
}

void ZorvalaResourceIconView::ShowBall() {
    // The rarity's numeric value is the index, so the list needs a sprite for each rarity that can
    // be shown; at() throws when the index is out of range.
    _ball->SetSprite(_ballSprites.at(static_cast<size_t>(Resource->Rarity()))).Forget();
}

void ZorvalaResourceIconView::ShowStars() {
    const auto pet = Resource.As<InstancePet>();
    const bool hasStars = pet || Resource.As<InstancePetCatcher>();
    _starView->SetActive(hasStars);
    // A pet shows its base stars, while a catcher takes the number of its rarity as the star
    // count.
    if (hasStars) _starView->SetStars(pet ? pet->BaseStar() : static_cast<int>(Resource->Rarity()));
}

void ZorvalaResourceIconView::SetQuantity(int64_t quantity) {
    // With a prefix of "x" and no suffix, 3 reads "x3". An uncounted quantity writes an empty
    // text, so the number of an earlier resource does not linger.
    const bool isCounted = quantity >= 1 && !Resource.As<CosmeticResource>();
    SetQuantity(isCounted ? _quantityPrefix + StringUtil::FormatNumber(quantity) + _quantitySuffix : "");
}

void ZorvalaResourceIconView::SetQuantity(const std::string& quantity) {
    if (_quantityLabel) _quantityLabel->SetText(quantity);
}

void ZorvalaResourceIconView::SetQuantityLabelColor(Color color) {
    if (_quantityLabel) _quantityLabel->SetColor(color);
}

void ZorvalaResourceIconView::SetSprite(const Ref<Sprite>& sprite) {
    for (const auto& icon : {_icon96, _icon128, _icon340}) {
        if (icon) icon->SetSprite(sprite).Forget();
    }
}

void ZorvalaResourceIconView::SetDesaturated(bool desaturated) {
    SetGreyscale(_iconEffects, desaturated);
}

Task<> ZorvalaResourceIconView::BurstToHud() {
    // Catchers show stars as well, but theirs do not fly.
    if (!_starView || !Resource.As<InstancePet>()) return {};
    // The quantity acts as the multiplier: two of a pet with 3 single stars make three flights of
    // 2 each.
    return _starView->BurstToHud(TopMenuView::ToCount(Resource->Quantity()), -1);
}

Ref<Sprite> ZorvalaResourceIconView::Sprite96() const {
    return SpriteOf(_icon96);
}

Ref<Sprite> ZorvalaResourceIconView::Sprite128() const {
    return SpriteOf(_icon128);
}

Ref<Sprite> ZorvalaResourceIconView::Sprite340() const {
    return SpriteOf(_icon340);
}

}  // namespace Zorvala
