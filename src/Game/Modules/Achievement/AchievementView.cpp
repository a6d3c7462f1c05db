/*
 * Fills whatever parts a layout has with the state of one achievement. SetUi stores the
 * achievement first, because the progress and reward steps read it from the field, then sets the
 * texts and overlays and loads the banner last. It keeps no subscription of its own, so a holder
 * calls SetUi again after the state has changed.
 */
#include "Game/Modules/Achievement/AchievementView.h"

#include "Base/Format.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Modules/Achievement/OptionalParts.h"
#include "Schema/Tables/DAchievement.h"

namespace Zorvala {

ZORVALA_COMPONENT(AchievementView);

void AchievementView::DeclareFields(Fields& fields) {
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("descriptionLabel", _descriptionLabel);
    fields.Optional("progressBar", _progressBar);
    fields.Optional("progressLabel", _progressLabel);
    fields.Optional("resourcePoolView", _resourcePoolView);
    fields.Optional("claimedOverlay", _claimedOverlay);
    fields.Optional("claimableOverlay", _claimableOverlay);
    fields.Optional("firstRewardIcon", _firstRewardIcon);
    fields.Optional("levelLabel", _levelLabel);
    fields.Optional("claimObjects", _claimObjects);
    fields.Optional("claimedObjects", _claimedObjects);
    fields.Optional("banner", _banner);
}

Task<> AchievementView::SetUi(Ref<InstanceAchievement> achievement) {
    Achievement = achievement;
    // With no achievement only the field changes; the parts keep what they showed before.
    if (!achievement) co_return;

    SetTextIfPresent(_nameLabel, achievement->DAchievement()->SName());
    SetTextIfPresent(_descriptionLabel, achievement->DAchievement()->SDescription());
    SetTextIfPresent(_levelLabel, Format("Lv. {0}", achievement->Level()));
    ShowProgress();
    ShowRewards();
    SetActiveIfPresent(_claimedOverlay, achievement->Claimed());
    SetActiveIfPresent(_claimableOverlay, achievement->CanClaim());
    // The only step that waits, and the last one, so the rest is on screen while the image loads.
    if (_banner) co_await _banner->SetAddressableImage(achievement->BannerAddress());
}

void AchievementView::ShowProgress() {
    if (_progressBar) _progressBar->SetValue(Achievement->NormalisedProgress());
    if (!_progressLabel) return;

    const int total = Achievement->TotalProgress();
    // Progress can run past the target, so it is capped: 12 of 10 reads 10/10.
    _progressLabel->SetText(Format("{0}/{1}", std::min(Achievement->CurrentProgress(), total), total));
    SetAllActive(_claimObjects, Achievement->CanClaim());
    SetAllActive(_claimedObjects, Achievement->Claimed());
}

void AchievementView::ShowRewards() {
    const ResourceList rewards = Achievement->Rewards();
    // The empty check comes before front(), which is undefined on an empty list.
    if (_firstRewardIcon && !rewards.empty()) _firstRewardIcon->SetUi(rewards.front());
    if (_resourcePoolView) _resourcePoolView->SetModels(rewards);
}

}  // namespace Zorvala
