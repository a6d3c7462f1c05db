/*
 * Fills one kind of view from four sources: a milestone group, a table row, a single milestone or
 * the param of the celebration page. The last three build on each other, as the param overload
 * calls the milestone one, which calls the row one. Only the icon is required by DeclareFields, so
 * layouts can differ in which other parts they have. The completed, in-progress and locked sets
 * are first all hidden, then one is shown.
 */
#include "Game/Modules/StarMilestone/StarMilestoneInfoView.h"

#include "Base/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/Greyscale.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceStarMilestone.h"
#include "Game/Data/InstanceStarMilestoneGroup.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Achievement/OptionalParts.h"
#include "Game/Modules/StarMilestone/PageStarMilestoneAnimation.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala {

namespace {

// Weights count in tenths of a percent: a value of 25 is shown as +2.5%.
constexpr float kWeightPerPercent = 10;
constexpr int kNoStarCount = -1;

// Empty when there is no next milestone or its star count is the -1 marker. Otherwise a next goal
// of 500 reads as REACH 500 TO UNLOCK for a feature, or TO LEVEL UP for the other types.
std::string RequirementText(const InstanceStarMilestoneGroup& group) {
    const DStarMilestone* next = group.NextDStarMilestone();
    if (!next || next->IStarCount() == kNoStarCount) return "";
    const bool unlocks = StarMilestoneInfoView::IsFeatureUnlockType(next->IStarMilestoneType());
    return Format("REACH <sprite name=star><color=#ffda0b>{0}</color> TO {1}", next->IStarCount(),
                  unlocks ? "UNLOCK" : "LEVEL UP");
}

}  // namespace

ZORVALA_COMPONENT(StarMilestoneInfoView);

std::string StarMilestoneInfoView::GetValueStr(StarMilestoneType milestoneType, int value) {
    using enum StarMilestoneType;
    switch (milestoneType) {
        case None:
        case UnlockDailyLogin:
        case UnlockDailyQuest:
        case UnlockAllTimeQuest:
        case UnlockPetAlbum:
        case UnlockEvent:
        case UnlockExchangeShop:
        case UnlockShop:
        case UnlockSocial:
        case UnlockAuto:
        case UnlockRollMultiplier:
        case UnlockLottery:
            // These types carry no amount to show; SetCurrentAndNextValue and the celebration
            // overload put words such as UNLOCKED in its place.
            return "";
        case IncreaseGachaponTicketCap:
        case IncreaseShieldExchangeRate:
            return Format("+{0}", value);
        case GachaponRollResourceMultiplier:
        case IncreaseCatchRate:
        case MiniGameBaseGoldMultiplier:
        case MinigameAttackGoldMultiplier:
        case MinigameStealGoldMultiplier:
            return Format("+{0}%", value);
        case IncreaseMinigameAttackWeight:
        case IncreaseMinigameStealWeight:
        case IncreaseMinigameFreeRollWeight:
        case IncreaseMinigameSpinWeight:
        case IncreaseMinigameMatch3Weight:
        case IncreaseMinigamePetFrenzyWeight:
        case IncreaseMinigameDiscoveryWeight:
            return Format("+{0}%", static_cast<float>(value) / kWeightPerPercent);
        case ReduceRepairCost:
        case ReduceGoldStolenMultiplier:
            return Format("-{0}%", value);
    }
    // The switch has no default, so a new type must be added to one of the groups above or it ends
    // up here.
    throw std::out_of_range("milestoneType");
}

void StarMilestoneInfoView::DeclareFields(Fields& fields) {
    fields.Required("icon", Icon);
    fields.Optional("levelLabel", LevelLabel);
    fields.Optional("nameLabel", NameLabel);
    fields.Optional("nameShadowLabel", NameShadowLabel);
    fields.Optional("descriptionLabel", DescriptionLabel);
    fields.Optional("nextStarCountRequirementLabel", NextStarCountRequirementLabel);
    fields.Optional("valueLabel", ValueLabel);
    fields.Optional("completedUi", CompletedUi);
    fields.Optional("inProgressUi", InProgressUi);
    fields.Optional("lockedUi", LockedUi);
    fields.Optional("iconEffects", _iconEffects);
    fields.Optional("starCountLabel", _starCountLabel);
    fields.Optional("starLabel", _starLabel);
    fields.Optional("starBar", _starBar);
    fields.Optional("lineSprites", _lineSprites);
    fields.Optional("bottomLine", _bottomLine);
    fields.Optional("topLine", _topLine);
    fields.Optional("infoButton", _infoButton);
    fields.Optional("levelSprites", _levelSprites);
    fields.Optional("levelImage", _levelImage);
    fields.Optional("currentHeaderLabel", CurrentHeaderLabel);
    fields.Optional("currentValueLabel", CurrentValueLabel);
    fields.Optional("nextLabelHolder", NextLabelHolder);
    fields.Optional("nextHeaderLabel", NextHeaderLabel);
    fields.Optional("nextValueLabel", NextValueLabel);
    fields.Optional("nextLevelRequirementLabel", NextLevelRequirementLabel);
}

void StarMilestoneInfoView::OnCreate() {
    if (_infoButton) _infoButton->OnClick(this, &StarMilestoneInfoView::InfoClicked);
}

void StarMilestoneInfoView::InfoClicked() {
    // Only the row overload stores a milestone, directly or through the overloads that call it.
    // Until then a click does nothing.
    if (!_dStarMilestone) return;
    MainAppDialogues::ShowGenericDialogue(_dStarMilestone->SName(), _dStarMilestone->SDescription(), "Close");
}

void StarMilestoneInfoView::SetUi(const InstanceStarMilestoneGroup& group) {
    const DStarMilestone* current = group.CurrentDStarMilestone();
    // A group without a current milestone leaves the view as it was. SetCurrentAndNextValue relies
    // on this check, since it dereferences the current milestone.
    if (!current) return;
    Icon->SetAddressableImage(current->GetSIconAssetAddress()).Forget();
    SetTextIfPresent(NameLabel, current->SName());
    SetTextIfPresent(NameShadowLabel, current->SName());
    SetTextIfPresent(DescriptionLabel, current->SDescription());

    HideAllUi();
    // Locked is tested before max, so a group that reports both is shown as locked.
    SetAllActive(group.IsLock() ? LockedUi : group.IsMax() ? CompletedUi : InProgressUi, true);
    SetGreyscale(_iconEffects, group.IsLock());
    if (!group.IsLock()) {
        SetTextIfPresent(LevelLabel, group.IsMax() ? "Max Level" : Format("Level {0}", group.CurrentLevel()));
        ShowLevelBadge(group.CurrentLevel());
    }
    if (const DStarMilestone* next = group.NextDStarMilestone()) {
        SetTextIfPresent(NextStarCountRequirementLabel, std::to_string(next->IStarCount()));
        ShowStars(next->IStarCount());
    } else if (_starBar) {
        // Without a next milestone there is no goal to divide by, so the bar is simply set full.
        _starBar->SetValue(1);
    }
    SetCurrentAndNextValue(group);
}

void StarMilestoneInfoView::SetCurrentAndNextValue(const InstanceStarMilestoneGroup& group) {
    const StarMilestoneType type = group.CurrentDStarMilestone()->IStarMilestoneType();
    const int level = group.CurrentLevel();

    std::string value = GetValueStr(type, group.TotalValue());
    // The words replace the amount, and the later line wins. An unlock type that is neither locked
    // nor at its maximum keeps the empty text of GetValueStr.
    if (group.IsLock()) value = "LOCKED";
    if (group.IsMax() && IsFeatureUnlockType(type)) value = "UNLOCKED";
    SetTextIfPresent(CurrentHeaderLabel, Format("CURRENT LEVEL {0}", level));
    SetTextIfPresent(CurrentValueLabel, value);

    const bool showsNext = !group.IsLock() && !group.IsMax();
    SetActiveIfPresent(NextLabelHolder, showsNext);
    SetTextIfPresent(NextHeaderLabel, showsNext ? Format("NEXT LEVEL {0}", level + 1) : "");
    // The total for level + 1 is read only when a next level is to be shown. At level 2 the header
    // reads NEXT LEVEL 3 and the value is the total at level 3, not the difference.
    SetTextIfPresent(NextValueLabel, showsNext ? GetValueStr(type, group.TotalValue(level + 1)) : "");
    SetTextIfPresent(NextLevelRequirementLabel, RequirementText(group));
}

// The row must not be null. Its pointer is kept for InfoClicked, so the row has to outlive its use
// by this view.
void StarMilestoneInfoView::SetUi(const DStarMilestone* row) {
    _dStarMilestone = row;
    Icon->SetAddressableImage(row->GetSIconAssetAddress()).Forget();
    ShowStars(row->IStarCount());
    SetTextIfPresent(_starCountLabel, std::to_string(row->IStarCount()));
    SetTextIfPresent(DescriptionLabel, row->SDescription());
    // Exactly the required count is enough: 99 of 100 stars still shows the next upgrade, 100 of
    // 100 doesn't.
    SetTextIfPresent(NextStarCountRequirementLabel, InstancePlayer::CurrentStars() < row->IStarCount()
                                                        ? Format("Next upgrade at {0}", row->IStarCount())
                                                        : "You have completed all the milestones!");
    SetTextIfPresent(ValueLabel, GetValueStr(row->IStarMilestoneType(), row->IStarMilestoneValue()));
}

void StarMilestoneInfoView::SetUi(const InstanceStarMilestone& milestone) {
    SetUi(milestone.DStarMilestone());
    const bool completed = milestone.Completed();
    HideAllUi();
    // Completed wins over active, and whatever is neither appears as locked.
    SetAllActive(completed ? CompletedUi : milestone.IsActive() ? InProgressUi : LockedUi, true);
    // The lines join neighbours in a list that runs from highest to lowest, so the first milestone
    // has none below it and the last none above.
    ShowLine(_bottomLine, completed, !milestone.IsFirst());
    ShowLine(_topLine, completed, !milestone.IsLast());
}

void StarMilestoneInfoView::SetUi(const PageStarMilestoneAnimationParam& reached) {
    SetUi(*reached.StarMilestone);
    const StarMilestoneType type = reached.StarMilestone->StarMilestoneType();
    // The param holds only the milestone, so the level and totals come from a group built for its
    // type.
    const auto group = MakeRef<InstanceStarMilestoneGroup>(type);
    const int level = group->CurrentLevel();

    const bool unlocks = IsFeatureUnlockType(type);
    // An unlock has no amounts to compare, and level 1 has no earlier level to compare with.
    const bool grew = !unlocks && level > 1;
    SetTextIfPresent(CurrentValueLabel,
                     unlocks ? "Unlocked" : GetValueStr(type, group->TotalValue(grew ? level - 1 : level)));
    SetTextIfPresent(NextValueLabel, grew ? GetValueStr(type, group->TotalValue()) : "");
    SetActiveIfPresent(NextLabelHolder, grew);
    ShowLevelBadge(level);
}

void StarMilestoneInfoView::HideAllUi() {
    // All three sets are hidden before the caller shows one, so an object listed in several sets
    // still ends up visible if the chosen set holds it.
    for (const auto* objects : {&CompletedUi, &InProgressUi, &LockedUi}) SetAllActive(*objects, false);
}

void StarMilestoneInfoView::ShowStars(int needed) {
    const int stars = InstancePlayer::CurrentStars();
    // A need of 0 or less counts as met and fills the bar without dividing. 50 of 200 stars gives
    // 0.25.
    if (_starBar) _starBar->SetValue(needed > 0 ? static_cast<float>(stars) / static_cast<float>(needed) : 1);
    SetTextIfPresent(_starLabel, Format("{0}/{1}", stars, needed));
}

void StarMilestoneInfoView::ShowLevelBadge(int level) {
    // The empty check also protects the clamp below, whose upper bound must not fall under 1.
    if (!_levelImage || _levelSprites.empty()) return;
    // Level 1 uses sprite 0. With 5 sprites, level 7 stays on the last one, index 4, and level 0
    // is treated as level 1.
    _levelImage->SetSprite(_levelSprites[std::clamp<int>(level, 1, std::ssize(_levelSprites)) - 1]);
}

void StarMilestoneInfoView::ShowLine(const Ref<Image>& line, bool completed, bool shown) {
    if (!line) return;
    // Sprite 0 is for an open milestone and 1 for a completed one. A layout with lines must supply
    // both, because at() throws on a missing entry.
    line->SetSprite(_lineSprites.at(completed ? 1 : 0));
    line->SetActive(shown);
}

}  // namespace Zorvala
