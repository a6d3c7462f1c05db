/*
 * Shows one event's icon and countdown, and opens the event's page on a click. SetData and
 * SetEventEnded switch the button between a running event and none, and the stored event decides
 * whether a click does anything.
 */
#include "Game/Modules/SeasonEvent/EventButtonView.h"

#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Modules/SeasonEvent/PageEvent.h"

namespace Zorvala {

ZORVALA_COMPONENT(EventButtonView);

void EventButtonView::DeclareFields(Fields& fields) {
    fields.Required("button", Button);
    fields.Required("icon", _icon);
    fields.Required("timeLeftView", _timeLeftView);
    fields.Required("lockIcon", _lockIcon);
}

void EventButtonView::OnCreate() {
    Button->OnClick(this, &EventButtonView::OnClicked);
}

// The event must not be null, as its icon and end date are read at once; SetEventEnded is the way
// to clear the button.
void EventButtonView::SetData(Ref<InstanceEvent> instanceEvent) {
    _instanceEvent = std::move(instanceEvent);
    _icon->SetAddressableImage(_instanceEvent->EventIcon()).Forget();
    _timeLeftView->StartTimerUntil(_instanceEvent->EndDate());
}

void EventButtonView::SetEventEnded() {
    _instanceEvent = nullptr;
    // The timer stops before the label is set, so that a running countdown doesn't write over the
    // text.
    _timeLeftView->StopTimer();
    _timeLeftView->SetLabel("Coming Soon");
}

void EventButtonView::OnClicked() {
    if (!_instanceEvent) return;
    PageOpening::OpenSimpleZorvalaPage<PageEvent>(_instanceEvent->EventId(), PageLayer::Overlay);
}

}  // namespace Zorvala
