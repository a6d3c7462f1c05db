#pragma once

#include <optional>
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Rewards/CollectPage.h"
#include "Game/Data/InstancePet.h"
#include "Game/Modules/Gachapon/GachaponBallData.h"

namespace Zorvala {

class FeedbackPlayer;
class PetFusionViewUi;
class PetInfoView;
class VantorImage;

struct PageCollectPetParam : ZorvalaPageParam<> {
    Ref<InstancePet> Pet;
    /// What a duplicate was turned into, or none.
    Ref<InstanceResource> Converted;
    /// Without one, the ball is that of the pet's rarity.
    std::optional<GachaponBallData> GachaponBall;
    /// What the star counter shows after the stars have flown; -1 is the player's total.
    int FakeTotalStarCountOnHud = -1;
    bool IsNew = false;
    bool AutoClose = false;
    /// Given back when the stars have flown. -1 gives nothing back; 0 only refreshes the HUD.
    int TopMenuUpdatePauseId = 0;
};

/// What the full and the quick page of one received pet share: the pet in its ball, and its stars' flight.
class ReceivedPetPage : public CollectPage<PageCollectPetParam> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    Task<> TransitInAsync() override;

protected:
    /// To the star counter, or into what a duplicate became.
    Task<> FlyStarsAsync();
    Task<> ResumeHudAndLeaveAsync();

private:
    void OnDestroy() override { _pause.Release(); }

    Ref<VantorImage> _petImage;
    Ref<VantorImage> _ballImage;
    Ref<Node> _newBanner;
    std::vector<Ref<Sprite>> _ballSprites;
    Ref<PetFusionViewUi> _petFusionImage;
    Ref<PetInfoView> _petInfoView;
    Ref<FeedbackPlayer> _sfxCheer;
    TopMenuPause _pause;
};

}  // namespace Zorvala
