#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/Views/Greyscale.h"

namespace Zorvala {

class InstancePetAlbum;
class InstanceResource;
class InstanceResourcePoolView;
class ProgressBar;
class Text;
class VantorImage;
class ZorvalaResourceIconView;

/// How far the player is with an album, and what completing it gives. Every part is optional.
class PetAlbumInfoView : public Component {
public:
    void SetUi(const Ref<InstancePetAlbum>& petAlbum);
    void SetDesaturated(bool desaturated) { _greyedParts.SetDesaturated(desaturated); }
    /// Ends when the first reward has flown to the HUD.
    Task<> ClaimResourceAnimation();

    void DeclareFields(Fields& fields) override;

    bool DesaturateOnLock = false;

private:
    void ShowProgress(const InstancePetAlbum& album);
    /// None hides it.
    void ShowFirstReward(const Ref<InstanceResource>& reward, bool grey);

    Ref<Text> _starLabel, _petOwnedCount, _firstRewardLabel;
    Ref<ProgressBar> _starBar, _petOwnedBar;
    Ref<InstanceResourcePoolView> _resourcePoolView;
    Ref<VantorImage> _icon, _firstRewardIcon;
    Ref<ZorvalaResourceIconView> _firstRewardIconView;
    Ref<Node> _lock, _alert;
    GreyedParts _greyedParts;
    std::optional<Color> _originalFirstRewardLabelColor;
};

}  // namespace Zorvala
