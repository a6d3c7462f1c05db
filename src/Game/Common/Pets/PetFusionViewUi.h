#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class BattlePetFusionView;
class Image;
class InstancePetFusion;
class Sprite;

/// A fused pet in the interface: a body and four parts, stacked.
class PetFusionViewUi : public Component {
public:
    Task<> SetSpriteAsync(Ref<InstancePetFusion> pet, bool setNativeSize = false);
    /// An address that gives nothing leaves the image disabled.
    static Task<> SetSpriteAsync(Ref<Image> target, std::string address);
    void UnsetImage();

    /// Shows what the rig shows.
    void SetSprite(const Ref<BattlePetFusionView>& fusionView, bool setNativeSize = false);
    static void SetSprite(const Ref<Image>& target, const Ref<Sprite>& source, bool setNativeSize);

    const Ref<Image>& PetBodyImage() const { return _petBodyImage; }
    /// In the order of the rig's renderers.
    std::array<Ref<Image>, 5> Images() const {
        return {_petBodyImage, _petFaceImage, _petHeadAccImage, _petBodyAccImage, _petTailImage};
    }

    void DeclareFields(Fields& fields) override;

private:
    Ref<Image> _petBodyImage, _petFaceImage, _petHeadAccImage, _petBodyAccImage, _petTailImage;
};

}  // namespace Zorvala
