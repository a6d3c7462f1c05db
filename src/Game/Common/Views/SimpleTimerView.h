#pragma once

#include "Base/DateTime.h"
#include "Engine/Scene/Component.h"
#include "Game/Runtime/Util/SimpleTimer.h"

namespace Zorvala {

class Text;

/// A countdown label that ticks once a second.
class SimpleTimerView : public Component {
public:
    using TickCallback = Callback<void(Ref<SimpleTimerView>, int)>;
    using EndCallback = Callback<void(Ref<SimpleTimerView>)>;

    /// Replaces a running countdown, which then raises no end. The callbacks run before the events.
    void StartTimer(int seconds, TickCallback tickCallback = {}, EndCallback endCallback = {});
    /// Counts down to that moment of the server's clock; from no time once it has passed.
    void StartTimerUntil(DateTime end);
    void StopTimer();
    bool IsPlaying() const { return _isPlaying; }
    const Ref<SimpleTimer>& Timer() const { return _timer; }

    void SetLabel(const std::string& value);
    /// Never shows less than no time.
    void SetTimerLabel(int seconds);
    void SetLabelComponent(Ref<Text> label) { _timerLabel = std::move(label); }

    void DeclareFields(Fields& fields) override;

    std::string Prefix, Suffix;
    Event<Ref<SimpleTimerView>, int> TickCallbackEvt;
    Event<Ref<SimpleTimerView>> EndCallbackEvt;

private:
    void OnDestroy() override;

    Ref<Text> _timerLabel;
    Ref<SimpleTimer> _timer;
    bool _isPlaying = false;
};

}  // namespace Zorvala
