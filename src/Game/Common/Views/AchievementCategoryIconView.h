#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class AchievementCategoryGroup;
class ProgressBar;
class Text;
class VantorImage;
class ZorvalaButton;

/// A profile's badge for one category of achievements, which opens its details. Every part is optional.
class AchievementCategoryIconView : public Component {
public:
    void SetUi(Ref<Zorvala::AchievementCategoryGroup> achievementCategoryGroup);
    void OpenDetail();

    void DeclareFields(Fields& fields) override;

    Ref<Zorvala::AchievementCategoryGroup> AchievementCategoryGroup;

private:
    Ref<Text> _nameLabel, _levelLabel;
    Ref<ProgressBar> _progressBar;
    Ref<VantorImage> _icon;
    Ref<ZorvalaButton> _button;
    std::string _levelPrefix;
};

}  // namespace Zorvala
