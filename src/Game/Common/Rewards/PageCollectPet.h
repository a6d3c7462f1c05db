#pragma once

#include "Game/Common/Rewards/ReceivedPetPage.h"

namespace Zorvala {

class BaseAnimation;
class ZorvalaResourceIconView;

/// One received pet, until it is collected. A new one also brings its avatar.
class PageCollectPet : public ReceivedPetPage {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    Task<> TransitInAsync() override;
    Task<> TransitOutAsync() override;

private:
    Task<> FlyAvatarAsync();
    /// Only the first run speaks over this page, between the pet's name and its stars; elsewhere they close up.
    void CloseWordsBand();

    Ref<ZorvalaResourceIconView> _avatarRewardIconView;
    Ref<BaseAnimation> _avatarRewardAnimation;
    Ref<Node> _petFoot;
    float _wordsBand = 0;
};

}  // namespace Zorvala
