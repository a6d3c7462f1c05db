#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstanceAchievement;
class InstanceResourcePoolView;
class ProgressBar;
class Text;
class VantorImage;
class ZorvalaResourceIconView;

/// One row of an achievement list.
struct AchievementListItemModel {
    Ref<InstanceAchievement> Achievement;
};

/// Shows one task, achievement or star quest; whoever holds it does the claiming. Every part is optional.
class AchievementView : public Component {
public:
    /// Ends when the banner is shown.
    Task<> SetUi(Ref<InstanceAchievement> achievement);
    Task<> SetUi(const AchievementListItemModel& data) { return SetUi(data.Achievement); }

    const Ref<InstanceResourcePoolView>& ResourcePoolView() const { return _resourcePoolView; }

    void DeclareFields(Fields& fields) override;

    Ref<InstanceAchievement> Achievement;

private:
    void ShowProgress();
    void ShowRewards();

    Ref<Text> _nameLabel, _descriptionLabel, _progressLabel, _levelLabel;
    Ref<ProgressBar> _progressBar;
    Ref<InstanceResourcePoolView> _resourcePoolView;
    Ref<Node> _claimedOverlay, _claimableOverlay;
    Ref<ZorvalaResourceIconView> _firstRewardIcon;
    std::vector<Ref<Node>> _claimObjects, _claimedObjects;
    Ref<VantorImage> _banner;
};

}  // namespace Zorvala
