/*
 * Fills the parts that the event panels have in common. ShowEvent stores the event and has to run
 * first, since ShowProgress and ShowTimeLeft read it without a null check.
 */
#include "Game/Modules/SeasonEvent/EventPanel.h"

#include "Base/Format.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Modules/Achievement/OptionalParts.h"
#include "Game/Server/DateTimeManager.h"

namespace Zorvala {

void EventPanel::DeclareFields(Fields& fields) {
    fields.Required("progressSlider", _progressSlider);
    fields.Required("txtProgressValue", _txtProgressValue);
    fields.Required("txtExpire", _txtExpire);
    // From here on the parts may be missing from a layout, so each use of them has to allow for
    // null.
    fields.Optional("titleImage", _titleImage);
    fields.Optional("backing", _backing);
    fields.Optional("eventPointIcon", _eventPointIcon);
    fields.Optional("txtProgressTitle", _txtProgressTitle);
    fields.Optional("txtRewardTitle", _txtRewardTitle);
    fields.Optional("txtTotalRewardsCount", _txtTotalRewardsCount);
}

void EventPanel::ShowEvent(Ref<InstanceEvent> event) {
    _event = std::move(event);
    if (_titleImage) _titleImage->SetAddressableImage(_event->EventTitleImage()).Forget();
    if (_backing) _backing->SetAddressableImage(_event->EventBackingImage()).Forget();
    if (_eventPointIcon) _eventPointIcon->SetUi(_event->GetMilestonePoint());
    SetTextIfPresent(_txtTotalRewardsCount,
                     Format("{0}/{1} gifts collected", _event->CurrentMilestoneIndex(), _event->Milestones().size()));
}

// Points count from the base of the current milestone. With bases 100 and 300 and a total of 150,
// the label reads "50/200" and the bar stands at 0.25; an offset of 0.1 lifts it to 0.325.
void EventPanel::ShowProgress(const std::string& completedText, float offset) {
    const int64_t earned = _event->CurrentTotalPoints() - _event->CurrentMilestoneBasePoints();
    const int64_t needed = _event->NextMilestoneBasePoints() - _event->CurrentMilestoneBasePoints();
    // A top tier or an empty span counts as complete. This also keeps the division below from
    // having a zero divisor.
    if (_event->IsMaxTier() || needed <= 0) {
        _progressSlider->SetValue(1);
        _txtProgressValue->SetText(completedText);
        return;
    }
    _progressSlider->SetValue(Lerp(offset, 1.f, static_cast<float>(earned) / static_cast<float>(needed)));
    _txtProgressValue->SetText(Format("{0}/{1}", earned, needed));
}

// The caller picks the units through the format function, so each panel can word the same
// remaining time in its own way.
void EventPanel::ShowTimeLeft(const std::string& prefix, std::string (*format)(TimeSpan)) {
    const TimeSpan left = DateTimeManager::Instance().TimeUntil(_event->EndDate());
    _txtExpire->SetText(prefix + format(left));
}

}  // namespace Zorvala
