/*
 * Fills the badge from a group of achievements and opens that group's page on a click. SetUi keeps
 * the group in a public member, and OpenDetail reads it at the time of the click, so the page
 * shows the group set last.
 */
#include "Game/Common/Views/AchievementCategoryIconView.h"

#include "Base/Format.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Modules/Achievement/AchievementCategoryGroup.h"
#include "Game/Modules/Community/PageAchievementCategoryGroup.h"
#include "Schema/Tables/DAchievement.h"

namespace Zorvala {

ZORVALA_COMPONENT(AchievementCategoryIconView);

void AchievementCategoryIconView::DeclareFields(Fields& fields) {
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("progressBar", _progressBar);
    fields.Optional("icon", _icon);
    fields.Optional("levelLabel", _levelLabel);
    fields.Optional("levelPrefix", _levelPrefix);
    fields.Optional("button", _button);
}

// The group must not be null. It may have no current achievement, though: the name is then empty,
// and the progress and the level are 0.
void AchievementCategoryIconView::SetUi(Ref<Zorvala::AchievementCategoryGroup> achievementCategoryGroup) {
    AchievementCategoryGroup = std::move(achievementCategoryGroup);
    const Ref<InstanceAchievement> current = AchievementCategoryGroup->CurrentAchievement();
    if (_nameLabel) _nameLabel->SetText(current ? current->DAchievement()->name() : "");
    if (_progressBar) _progressBar->SetValue(current ? current->NormalisedProgress() : 0);
    // Nothing is put between prefix and number: "Lv." and 3 give "Lv.3".
    if (_levelLabel) _levelLabel->SetText(_levelPrefix + std::to_string(current ? current->Level() : 0));
    if (_icon) {
        // The picture follows the group's key, not its current achievement. Category 2 with
        // sub-category 5 gives "icon_achievement_category_2_5".
        const auto [category, subCategory] = AchievementCategoryGroup->Key;
        _icon->SetAddressableImage(Format("icon_achievement_category_{0}_{1}", static_cast<int>(category), subCategory))
            .Forget();
    }
    if (_button) _button->OnClick(this, &AchievementCategoryIconView::OpenDetail);
}

void AchievementCategoryIconView::OpenDetail() {
    PageOpening::OpenSimpleZorvalaPage<PageAchievementCategoryGroup>(AchievementCategoryGroup, PageLayer::Overlay);
}

}  // namespace Zorvala
