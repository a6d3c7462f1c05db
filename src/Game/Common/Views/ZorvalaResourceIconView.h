#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Data/RewardDisplay.h"

namespace Zorvala {

class Graphic;
class PetBaseStarView;
class Sprite;
class Text;
class VantorImage;

/// A reward, a cost or a stock: a resource's picture, name, quantity, rarity and stars. Every part is optional.
class ZorvalaResourceIconView : public Component {
public:
    void SetUi(Ref<Zorvala::RewardDisplay> rewardDisplay, bool includeCap = false);
    /// With `includeCap` an item reads "40/50".
    void SetUi(Ref<InstanceResource> resource, bool includeCap = false);
    /// Writes nothing for a cosmetic, or for less than one.
    void SetQuantity(int64_t quantity);
    void SetQuantity(const std::string& quantity);
    void SetQuantityLabelColor(Color color);
    void SetSprite(const Ref<Sprite>& sprite);
    void SetDesaturated(bool desaturated);
    void ClearData() { Resource = nullptr; }

    /// Flies a pet's base stars to the HUD; anything else ends at once.
    Task<> BurstToHud();

    const Ref<PetBaseStarView>& BaseStarView() const { return _starView; }
    Ref<Sprite> Sprite96() const;
    Ref<Sprite> Sprite128() const;
    Ref<Sprite> Sprite340() const;

    void DeclareFields(Fields& fields) override;

    Ref<InstanceResource> Resource;
    /// Set when the icon was filled from a reward.
    Ref<Zorvala::RewardDisplay> RewardDisplay;

private:
    void ShowBall();
    void ShowStars();

    Ref<VantorImage> _icon96, _icon128, _icon340;
    std::string _quantityPrefix, _quantitySuffix;
    Ref<Text> _nameLabel, _quantityLabel;
    std::vector<Ref<Graphic>> _iconEffects;
    /// The ball or tile behind the picture, and its sprite for each rarity.
    Ref<VantorImage> _ball;
    std::vector<Ref<Sprite>> _ballSprites;
    Ref<PetBaseStarView> _starView;
};

}  // namespace Zorvala
