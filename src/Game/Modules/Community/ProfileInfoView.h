#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class AvatarView;
class InstanceProfile;
class PetInfoView;
class Text;
class VantorImage;

/// A player's card. Every part is optional.
class ProfileInfoView : public Component {
public:
    /// Without a profile the card is a nameless newcomer's.
    void SetUi(Ref<InstanceProfile> profile);

    void DeclareFields(Fields& fields) override;

private:
    void ShowCollections(const InstanceProfile& profile);

    Ref<AvatarView> _avatarView;
    Ref<Text> _nameLabel, _userIdLabel, _likeCountLabel, _totalStarLabel, _dayLoginLabel, _zorvalaOwnedLabel,
        _gachaponRolledLabel, _zorvalaCollectionLabel;
    Ref<Node> _likedMarker;
    std::vector<Ref<VantorImage>> _emblemImages;
    std::vector<Ref<PetInfoView>> _showcaseInfoViews;
};

}  // namespace Zorvala
