#include "Game/Modules/SeasonEvent/EventButtonView.h"

#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Modules/SeasonEvent/PageEvent.h"
#include "Game/Server/DateTimeManager.h"

namespace Zorvala {

namespace {

/// An event that runs for longer is a standing one, whose countdown would say nothing.
constexpr double kLongestCountdownSeconds = 365 * 24 * 60 * 60;

}  // namespace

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

void EventButtonView::SetData(Ref<InstanceEvent> instanceEvent) {
    _instanceEvent = std::move(instanceEvent);
    _icon->SetAddressableImage(_instanceEvent->EventIcon()).Forget();
    const TimeSpan timeLeft = _instanceEvent->EndDate() - DateTimeManager::Instance().GetServerTimestamp();
    if (timeLeft.TotalSeconds() <= kLongestCountdownSeconds) {
        _timeLeftView->StartTimerUntil(_instanceEvent->EndDate());
    } else {
        _timeLeftView->StopTimer();
        _timeLeftView->SetLabel("Live");
    }
}

void EventButtonView::SetEventEnded() {
    _instanceEvent = nullptr;
    _timeLeftView->StopTimer();
    _timeLeftView->SetLabel("Coming Soon");
}

void EventButtonView::OnClicked() {
    if (!_instanceEvent) return;
    PageOpening::OpenSimpleZorvalaPage<PageEvent>(_instanceEvent->EventId(), PageLayer::Overlay);
}

}  // namespace Zorvala
