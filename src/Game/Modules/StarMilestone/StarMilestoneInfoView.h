#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Enums.h"

namespace Zorvala {

class DStarMilestone;
class Graphic;
class Image;
class InstanceStarMilestone;
class InstanceStarMilestoneGroup;
class ProgressBar;
class Sprite;
class Text;
class VantorImage;
class ZorvalaButton;

struct PageStarMilestoneAnimationParam;

/// Shows a star milestone: as a whole ladder, as one row of it, or as just reached. All but the icon is optional.
class StarMilestoneInfoView : public Component {
public:
    /// Empty for a feature unlock. Throws for an unknown type.
    static std::string GetValueStr(StarMilestoneType milestoneType, int value);
    static bool IsFeatureUnlockType(StarMilestoneType milestoneType) { return GetValueStr(milestoneType, 0).empty(); }

    void SetUi(const InstanceStarMilestoneGroup& group);
    void SetUi(const DStarMilestone* row);
    void SetUi(const InstanceStarMilestone& milestone);
    void SetUi(const PageStarMilestoneAnimationParam& reached);

    void DeclareFields(Fields& fields) override;

    Ref<VantorImage> Icon;
    Ref<Text> LevelLabel, NameLabel, NameShadowLabel, DescriptionLabel, NextStarCountRequirementLabel, ValueLabel;
    std::vector<Ref<Node>> CompletedUi, InProgressUi, LockedUi;
    Ref<Text> CurrentHeaderLabel, CurrentValueLabel, NextHeaderLabel, NextValueLabel, NextLevelRequirementLabel;
    Ref<Node> NextLabelHolder;

private:
    void OnCreate() override;
    void InfoClicked();

    void HideAllUi();
    void ShowStars(int needed);
    void ShowLevelBadge(int level);
    void ShowLine(const Ref<Image>& line, bool completed, bool shown);
    void SetCurrentAndNextValue(const InstanceStarMilestoneGroup& group);

    std::vector<Ref<Graphic>> _iconEffects;
    Ref<Text> _starCountLabel, _starLabel;
    Ref<ProgressBar> _starBar;
    /// The line of an open milestone, then that of a completed one.
    std::vector<Ref<Sprite>> _lineSprites;
    Ref<Image> _bottomLine, _topLine;
    Ref<ZorvalaButton> _infoButton;
    std::vector<Ref<Sprite>> _levelSprites;
    Ref<Image> _levelImage;
    const DStarMilestone* _dStarMilestone = nullptr;
};

}  // namespace Zorvala
