/*
 * Fills a milestone panel from one event and fills it again some time after OnEventUpdated. The
 * fields this class declares are all optional, so layouts with different parts can share it and a
 * missing part is skipped. Init calls ShowEvent before the other steps, because ShowPointsPerRoll
 * and ShowRewards read _event instead of taking a parameter.
 */
#include "Game/Modules/SeasonEvent/PageEventMilestone.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Modules/Achievement/OptionalParts.h"
#include "Game/Modules/SeasonEvent/PageEvent.h"
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"
#include "Game/Util/StringUtil.h"
#include "Schema/Tables/DEventMilestone.h"
#include "Schema/Tables/DEventPoints.h"

namespace Zorvala {

namespace {

/// Lets the points fly in before the bar grows.
constexpr int kRefreshDelayMs = 500;
// The order matters: ShowPointsPerRoll pairs these with the texts of _txtInfo by index.
constexpr GachaPullType kPullTypes[] = {GachaPullType::Monster, GachaPullType::Resource, GachaPullType::MiniGame};

// Takes the quantity of the first resource in the row for this pull type. A missing row and an
// empty reward both give 0, which is then shown as "+ 0 points".
int64_t PointsFor(const InstanceEvent& event, GachaPullType pullType) {
    const auto row = std::ranges::find(event.EventPoints(), pullType, &DEventPoints::IGachaPullType);
    if (row == event.EventPoints().end()) return 0;
    const ResourceList points = InstanceResourceFactory::ParseResources((*row)->RRewards());
    return points.empty() ? 0 : points.front()->Quantity();
}

}  // namespace

ZORVALA_COMPONENT(PageEventMilestone);

void PageEventMilestone::DeclareFields(Fields& fields) {
    EventPanel::DeclareFields(fields);
    fields.Optional("miniTitleImage", _miniTitleImage);
    fields.Optional("miniPanelBacking", _miniPanelBacking);
    fields.Optional("txtName", _txtName);
    fields.Optional("txtInfo", _txtInfo);
    fields.Optional("rewardIcons", _rewardIcons);
    fields.Optional("finalRewards", _finalRewards);
    fields.Optional("eventMilestoneButton", _eventMilestoneButton);
    fields.Optional("expirePrefix", _expirePrefix);
    fields.Optional("progressBarOffset", _progressBarOffset);
}

void PageEventMilestone::OnCreate() {
    // The callback names no event, so an update of another event refreshes this panel as well.
    ZorvalaEventManager::Instance().OnEventUpdated.Add(this, [this] { RefreshSoonAsync().Forget(); });
    if (_eventMilestoneButton) _eventMilestoneButton->OnClick(this, &PageEventMilestone::OpenEventPage);
}

Task<> PageEventMilestone::RefreshSoonAsync() {
    // Updates are not merged: two that come 100 ms apart lead to two refreshes, each 500 ms after
    // its own update.
    co_await Delay(kRefreshDelayMs, Lifetime());
    // _event can still be null if no event has been shown yet; Init then returns without touching
    // the views.
    Init(_event);
}

void PageEventMilestone::OpenEventPage() {
    if (_event) PageOpening::OpenSimpleZorvalaPage<PageEvent>(_event->EventId(), PageLayer::Overlay);
}

void PageEventMilestone::Init(Ref<InstanceEvent> event) {
    if (!event) return;
    ShowEvent(event);
    if (_miniTitleImage) _miniTitleImage->SetAddressableImage(event->EventMiniTitleImage()).Forget();
    if (_miniPanelBacking) _miniPanelBacking->SetAddressableImage(event->EventMiniPanelBackingImage()).Forget();
    SetTextIfPresent(_txtName, event->EventName());
    SetTextIfPresent(_txtProgressTitle, "Collect all to win");
    SetTextIfPresent(_txtRewardTitle, "Milestone Rewards");
    ShowPointsPerRoll();
    ShowTimeLeft(_expirePrefix, &StringUtil::GetShortForm);
    ShowProgress("Completed", _progressBarOffset);
    ShowRewards();
}

void PageEventMilestone::ShowPointsPerRoll() {
    // A layout must have exactly three texts, one for each pull type. With any other number they
    // are left as they are, since the pairing by index would not hold.
    if (_txtInfo.size() != std::size(kPullTypes)) return;
    for (size_t i = 0; i < _txtInfo.size(); ++i) {
        _txtInfo[i]->SetText(Format("+ {0} points", PointsFor(*_event, kPullTypes[i])));
    }
}

void PageEventMilestone::ShowRewards() {
    // At the top tier there is no next milestone to win, so the icons get an empty list.
    if (_rewardIcons) _rewardIcons->SetModels(_event->IsMaxTier() ? ResourceList() : _event->NextMilestoneRewards());
    const DEventMilestone* last = _event->GetLastMilestone();
    // These come from the last milestone and so do not change with the player's progress.
    if (_finalRewards && last) _finalRewards->SetModels(InstanceResourceFactory::ParseResources(last->RRewards()));
}

}  // namespace Zorvala
