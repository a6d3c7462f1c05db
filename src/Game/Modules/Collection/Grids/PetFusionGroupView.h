#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/Views/Greyscale.h"

namespace Zorvala {

class PetFusionGroup;
class Text;
class VantorImage;

/// The cover of one body's fused pets, locked while the player has none.
class PetFusionGroupView : public Component {
public:
    void SetUi(const Ref<PetFusionGroup>& group);
    void SetDesaturated(bool desaturated) { _greyedParts.SetDesaturated(desaturated); }

    void DeclareFields(Fields& fields) override;

    bool DesaturateOnLock = false;

private:
    Ref<VantorImage> _icon;
    Ref<Text> _totalStarCountLabel, _nameLabel;
    Ref<Node> _lock;
    GreyedParts _greyedParts;
};

}  // namespace Zorvala
