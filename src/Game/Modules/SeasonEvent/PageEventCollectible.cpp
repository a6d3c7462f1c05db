/*
 * Shows a collectible event as a row of items, with the next item and the rewards of the last
 * milestone. Init stores the event through the base panel and then fills each part from it.
 * Milestone indexes count from 1 here, while positions in the row count from 0.
 */
#include "Game/Modules/SeasonEvent/PageEventCollectible.h"

#include "Base/Format.h"
#include "Engine/Core/Wait.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Achievement/OptionalParts.h"
#include "Game/Modules/SeasonEvent/PageEventCollectibleItemView.h"
#include "Schema/Tables/DEventMilestone.h"

namespace Zorvala {

namespace {

// Seconds are dropped: 2 days, 3 hours, 5 minutes and 40 seconds give "2d 03h 05m".
std::string DaysToMinutes(TimeSpan span) {
    return Format("{0}d {1:00}h {2:00}m", span.Days(), span.Hours(), span.Minutes());
}

// A missing milestone gives an empty list, so callers test for empty rewards and not for null.
ResourceList RewardsOf(const DEventMilestone* milestone) {
    return milestone ? InstanceResourceFactory::ParseResources(milestone->RRewards()) : ResourceList();
}

}  // namespace

ZORVALA_COMPONENT(PageEventCollectible);

void PageEventCollectible::DeclareFields(Fields& fields) {
    EventPanel::DeclareFields(fields);
    fields.Required("txtItemCount", _txtItemCount);
    fields.Required("progressImageQuantityLabel", _progressImageQuantityLabel);
    fields.Required("progressImage", _progressImage);
    fields.Required("rewardIcons", _rewardIcons);
    fields.Required("collectiableItemView", _collectiableItemView);
    fields.Required("itemScrollView", _itemScrollView);
    fields.Optional("infoButton", _infoButton);
}

void PageEventCollectible::Init(Ref<InstanceEvent> event) {
    // Has to come first: the calls below read the stored event.
    ShowEvent(event);
    SetTextIfPresent(_txtRewardTitle, "Collect them all to receive");
    SetTextIfPresent(_txtProgressTitle, "Next Item");
    _txtItemCount->SetText(Format("{0}/{1} Items", event->CurrentMilestoneIndex(), event->Milestones().size()));
    ShowNextItem();
    ShowItems();
    ShowProgress("COMPLETED");
    ShowTimeLeft("Event ends in ", &DaysToMinutes);
    _rewardIcons->SetModels(RewardsOf(event->GetLastMilestone()));

    // The info button is optional, and this return ends Init without it, so steps that every
    // layout needs belong above.
    if (!_infoButton) return;
    _infoButton->SetActive(!event->Description().empty());
    _infoButton->OnClick(this, &PageEventCollectible::ShowDescription);
}

void PageEventCollectible::ShowNextItem() {
    // With 2 items collected this looks up milestone 3. After the last one there is no next, and
    // the last milestone's reward stays on show.
    const DEventMilestone* next = _event->Milestones().GetOr(_event->CurrentMilestoneIndex() + 1);
    const ResourceList rewards = RewardsOf(next ? next : _event->GetLastMilestone());
    _progressImage->SetActive(!rewards.empty());
    _progressImageQuantityLabel->SetText(rewards.empty() ? ""
                                                         : ZorvalaResourceManager::GetQuantityString(rewards.front()));
    if (!rewards.empty()) _progressImage->SetAddressableImage(rewards.front()->IconAddress96()).Forget();
}

void PageEventCollectible::ShowItems() {
    // The exchange empties the member list before the old views are destroyed, so the loop below
    // counts from 0 again when Init runs a second time.
    for (const auto& item : std::exchange(_collectibleItemViews, {})) item->GetNode()->Destroy();
    for (const DEventMilestone* milestone : _event->Milestones().Values()) {
        const auto item = Clone(_collectiableItemView, _collectiableItemView->GetNode()->Parent());
        item->SetActive(true);
        item->SetIcon(milestone);
        // The list's size is this item's position, as the item is added only afterwards. With 2
        // collected, positions 0 and 1 get an active icon and position 2 doesn't.
        item->SetIconActive(std::ssize(_collectibleItemViews) < _event->CurrentMilestoneIndex());
        _collectibleItemViews.push_back(item);
    }
    ScrollToStartAsync().Forget();
}

Task<> PageEventCollectible::ScrollToStartAsync() {
    co_await NextFrame(Lifetime());
    _itemScrollView->SetOffset(0);
}

void PageEventCollectible::ShowDescription() {
    MainAppDialogues::ShowGenericDialogue(_event->EventName(), _event->Description(), {.ShowCloseButton = true});
}

void PageEventCollectible::CenterOnItem(const Ref<Node>& target) {
    // The positions and sizes below are read from the layout, so it has to be up to date first.
    LayoutGroup::RebuildAll();
    const Ref<Node>& row = _itemScrollView->Content();
    const float viewport = _itemScrollView->ViewportLength();
    const float middle = row->InverseTransformPoint(target->WorldPosition()).X - row->LocalRect().Min.X;
    // For a row of 1000 and a viewport of 400, a target at 500 gives offset 300, one at 100 gives
    // 0 and one at 900 gives 600. The inner max keeps the upper bound at 0 when the row is shorter
    // than the viewport, as std::clamp needs bounds in order.
    _itemScrollView->SetOffset(std::clamp(middle - viewport / 2, 0.f, std::max(row->Size().X - viewport, 0.f)));
}

}  // namespace Zorvala
