/*
 * Shows how much of one item type the player has, with an optional cap, bar and countdown to the
 * next regeneration. Init subscribes to the resource manager and draws once; after that, each
 * matching event makes UpdateUi read everything afresh. Init must come before any update, as
 * UpdateUi uses the manager unchecked.
 */
#include "Game/Common/Views/InstanceItemView.h"

#include <cmath>
#include "Base/Format.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ItemRegenerationManager.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(InstanceItemView);

void InstanceItemView::DeclareFields(Fields& fields) {
    fields.Required("itemType", _itemType);
    fields.Optional("showLimitCap", _showLimitCap);
    fields.Optional("label", _label);
    fields.Optional("progressBar", _progressBar);
    fields.Optional("timerView", _timerView);
    fields.Optional("showRegenTimerIfZero", _showRegenTimerIfZero);
    fields.Optional("showRegenTimerIfNotMax", _showRegenTimerIfNotMax);
    fields.Optional("icon96", _icon96);
}

void InstanceItemView::Start() {
    if (_icon96)
        _icon96->SetAddressableImage(InstanceResourceFactory::CreateItem(_itemType, 1)->IconAddress96()).Forget();
}

void InstanceItemView::Init(const Ref<ZorvalaResourceManager>& resourceManager) {
    // Drops the earlier subscriptions, so that a second Init neither doubles the updates nor
    // leaves the view listening to the former manager.
    Dispose();
    _resourceManager = resourceManager;
    resourceManager->ResourceAddedEvt.Add(this, &InstanceItemView::OnResourceUpdated);
    resourceManager->ResourceRemovedEvt.Add(this, &InstanceItemView::OnResourceUpdated);
    UpdateUi();
}

void InstanceItemView::Dispose() {
    if (!_resourceManager) return;
    _resourceManager->ResourceAddedEvt.RemoveAll(this);
    _resourceManager->ResourceRemovedEvt.RemoveAll(this);
}

// The amount in the event is ignored, because UpdateUi asks the manager for the total.
void InstanceItemView::OnResourceUpdated(const Ref<InstanceResource>& resource, int64_t) {
    if (resource->TypeId() == static_cast<int>(_itemType)) UpdateUi();
}

void InstanceItemView::UpdateUi() {
    const int64_t quantity = _resourceManager->GetItemQuantity(_itemType);
    // A cap of 0 stands for no cap: the label shows the bare quantity and the bar is full.
    const int cap =
        _showLimitCap ? _resourceManager->ItemInventory().GetResourceLimitCap(_itemType) + AdditionalLimitGetter() : 0;
    if (_label) _label->SetText(cap != 0 ? Format("{0}/{1}", quantity, cap) : std::to_string(quantity));
    // 30 of 120 gives 0.25. A quantity above the cap, such as 150 of 120, fills the bar, while the
    // label still reads "150/120".
    if (_progressBar)
        _progressBar->SetValue(cap == 0 || quantity > cap ? 1 : static_cast<float>(quantity) / static_cast<float>(cap));

    if (!_timerView) return;
    // Clears the old countdown first, since the new quantity may call for none.
    StopCountdown();
    // Without a shown cap the second condition cannot hold for a quantity of 0 or more, which
    // leaves only the one for zero.
    if ((quantity == 0 && _showRegenTimerIfZero) || (quantity < cap && _showRegenTimerIfNotMax)) ShowCountdown();
}

void InstanceItemView::ShowCountdown() {
    const auto regeneration =
        ItemRegenerationManager::Instance().GetItemRegenerationByItemId(static_cast<int>(_itemType));
    if (!regeneration || !regeneration->IsRegenerating()) return;
    const float seconds = regeneration->GetNextDuration();
    if (seconds > 0)
        _timerView->StartTimer(static_cast<int>(std::ceil(seconds)), {}, {this, &InstanceItemView::StopCountdown});
}

// Needs a timer view; UpdateUi returns before this point without one.
void InstanceItemView::StopCountdown() {
    _timerView->StopTimer();
    _timerView->SetLabel("");
}

}  // namespace Zorvala
