#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/Trials/TrialManager.h"

namespace Zorvala {

class PetFusionViewUi;
class PetUiSpriteLibraryView;
class TrialResultView;

struct PageBattleTrialSuccessParam {
    Ref<Zorvala::InstanceMonsterTrial> InstanceMonsterTrial;
    Ref<Zorvala::BattleRecord> BattleRecord;
};

/// The victory screen of a trial. It claims the missions that the battle has newly cleared, then reveals them.
class PageBattleTrialSuccess : public ZorvalaPage<ZorvalaPageParam<PageBattleTrialSuccessParam>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    Task<> TransitInAsync() override;

private:
    Task<> ClaimAsync();
    Task<> ClaimAgainAsync();
    void ShowPet();
    void NextClicked();
    void ShowClaimError();

    Ref<ZorvalaButton> _nextButton;
    Ref<PetUiSpriteLibraryView> _petUiSpriteLibraryView;
    /// Stands in for the animation, which a fused pet does not have.
    Ref<PetFusionViewUi> _petFusionView;
    Ref<TrialResultView> _trialResultView;

    TrialMissionList _clearedTrials;
    bool _claimed = false;
    bool _claimSuccess = false;
};

}  // namespace Zorvala
