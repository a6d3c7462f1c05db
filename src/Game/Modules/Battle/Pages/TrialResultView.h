#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Modules/Trials/TrialManager.h"

namespace Zorvala {

class BaseAnimation;
class TrialMissionListView;
class ZorvalaButton;

/// Reveals, one by one, the trial missions that a battle has cleared.
class TrialResultView : public Component {
public:
    void Show(TrialMissionList claimedTrials, Callback<> continueClicked);
    Task<> ShowAsync(TrialMissionList claimedTrials, Callback<> continueClicked);

    void DeclareFields(Fields& fields) override;

private:
    Task<> RevealAsync(int index, Ref<InstanceTrialMission> mission);

    Ref<TrialMissionListView> _listView;
    Ref<Node> _noTrialsCompleted;
    Ref<BaseAnimation> _baseAnimation;
    Ref<ZorvalaButton> _continueButton;
};

}  // namespace Zorvala
