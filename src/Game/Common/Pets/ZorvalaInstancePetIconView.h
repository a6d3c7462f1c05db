#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstancePet;
class PetBaseStarView;
class Sprite;
class Text;
class VantorImage;

/// One pet of a machine's drop list, with its chance. Every part is optional.
class ZorvalaInstancePetIconView : public Component {
public:
    Task<> SetUi(Ref<InstancePet> pet);
    void SetDropRate(const std::string& text);

    void DeclareFields(Fields& fields) override;

private:
    Ref<PetBaseStarView> _baseStarView;
    Ref<Text> _nameLabel, _dropRateLabel;
    Ref<VantorImage> _ball, _icon340;
    std::vector<Ref<Sprite>> _ballSprites;
};

}  // namespace Zorvala
