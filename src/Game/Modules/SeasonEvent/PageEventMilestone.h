#pragma once

#include "Game/Modules/SeasonEvent/EventPanel.h"

namespace Zorvala {

class InstanceResourcePoolView;
class ZorvalaButton;

/// The panel of a milestone event, in full on the event page and as a small bar in the lobby.
class PageEventMilestone : public EventPanel {
public:
    void Init(Ref<InstanceEvent> event);
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> RefreshSoonAsync();
    void OpenEventPage();
    void ShowPointsPerRoll();
    void ShowRewards();

    Ref<VantorImage> _miniTitleImage, _miniPanelBacking;
    Ref<Text> _txtName;
    std::vector<Ref<Text>> _txtInfo;
    Ref<InstanceResourcePoolView> _rewardIcons, _finalRewards;
    Ref<ZorvalaButton> _eventMilestoneButton;
    std::string _expirePrefix;
    float _progressBarOffset = 0;
};

}  // namespace Zorvala
