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

    Ref<ZorvalaResourceIconView> _avatarRewardIconView;
    Ref<BaseAnimation> _avatarRewardAnimation;
};

}  // namespace Zorvala
