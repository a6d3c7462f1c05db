/*
 * Drives a countdown label from a timer with one-second ticks. Starting replaces a running
 * countdown, each tick rewrites the label, and the end stops the timer. For ticks and for the end
 * alike, the caller's callback runs first and the event follows. Once the component is destroyed,
 * further starts are ignored.
 */
#include "Game/Common/Views/SimpleTimerView.h"

#include <algorithm>
#include <limits>

#include "Engine/Ui/Text.h"
#include "Game/Server/DateTimeManager.h"
#include "Game/Util/StringUtil.h"

namespace Zorvala {

namespace {

constexpr int kTickMs = 1000;

}  // namespace

ZORVALA_COMPONENT(SimpleTimerView);

void SimpleTimerView::DeclareFields(Fields& fields) {
    // Without an assigned label, a text found beside this component serves instead.
    if (!fields.Optional("label", _timerLabel)) _timerLabel = GetComponent<Text>();
    fields.Optional("prefix", Prefix);
    fields.Optional("suffix", Suffix);
}

void SimpleTimerView::StartTimer(int seconds, TickCallback tickCallback, EndCallback endCallback) {
    StopTimer();
    if (IsDestroyed()) return;

    const auto onTick = [this, tickCallback](SimpleTimer& timer, int tick) {
        tickCallback(this, tick);
        // Ticks count up while the label counts down: with a count of 10, tick 3 shows 7 seconds.
        SetTimerLabel(timer.Count() - tick);
        TickCallbackEvt(this, tick);
    };
    const auto onEnd = [this, endCallback](SimpleTimer& timer) {
        endCallback(this);
        // The callback may have started the next countdown.
        if (_timer.Get() == &timer) StopTimer();
        EndCallbackEvt(this);
    };
    // A negative duration runs as a count of zero.
    _timer = MakeRef<SimpleTimer>(kTickMs, std::max(seconds, 0), SimpleTimer::TickCallback(this, onTick),
                                  SimpleTimer::EndCallback(this, onEnd));
    _isPlaying = true;
    _timer->Start();
    SetTimerLabel(seconds);
}

void SimpleTimerView::StartTimerUntil(DateTime end) {
    // Whole seconds, the fraction dropped; an end too far for the count is counted from as far as it reaches.
    const double seconds = DateTimeManager::Instance().TimeUntil(end).TotalSeconds();
    // The clamp has to come before the cast, since converting a double beyond the range of int is
    // undefined behaviour. A moment already past gives 0.
    StartTimer(static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max())));
}

void SimpleTimerView::StopTimer() {
    _isPlaying = false;
    if (_timer) _timer->Stop();
}

void SimpleTimerView::SetLabel(const std::string& value) {
    if (_timerLabel) _timerLabel->SetText(value);
}

void SimpleTimerView::SetTimerLabel(int seconds) {
    SetLabel(Prefix + StringUtil::GetShortForm(TimeSpan::FromSeconds(std::max(seconds, 0))) + Suffix);
}

void SimpleTimerView::OnDestroy() {
    StopTimer();
    _timer = nullptr;
}

}  // namespace Zorvala
