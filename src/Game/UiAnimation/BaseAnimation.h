#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Runtime/Transitable/ITransitable.h"

namespace Zorvala {

/// A component that plays an in and an out transit on a view. Its own transits do nothing and take no time.
class BaseAnimation : public Component, public ITransitable {
public:
    void DeclareFields(Fields& fields) override;

    void TransitInStarted() override { TransitInStartedEvt(); }
    void TransitOutStarted() override { TransitOutStartedEvt(); }
    void TransitInEnded() override { TransitInEndedEvt(); }
    void TransitOutEnded() override { TransitOutEndedEvt(); }
    Task<> TransitInAsync() override { return {}; }
    Task<> TransitOutAsync() override { return {}; }
    /// Stops the running work where it is. The transit still ends as usual.
    virtual void DoKill() {}
    /// Shows the out state at once.
    virtual void SetOut() {}

    // All in seconds.
    float TransitInDuration() const { return _transitInDuration; }
    float TransitOutDuration() const { return _transitOutDuration; }
    void SetInStartDelay(float seconds) { _inStartDelay = seconds; }
    void SetOutStartDelay(float seconds) { _outStartDelay = seconds; }
    void SetInEndDelay(float seconds) { _inEndDelay = seconds; }
    void SetOutEndDelay(float seconds) { _outEndDelay = seconds; }

    Event<> TransitInStartedEvt;
    Event<> TransitOutStartedEvt;
    Event<> TransitInEndedEvt;
    Event<> TransitOutEndedEvt;

protected:
    enum class Direction { In, Out };

    static int ToMilliseconds(float seconds) { return RoundToInt(seconds * 1000.f); }

    // Each takes at least a frame. A negative delay fails, and so ends the transit that waits on it.
    Task<> DoInStartDelayAsync() const { return DelayAsync(_inStartDelay); }
    Task<> DoInEndDelayAsync() const { return DelayAsync(_inEndDelay); }
    Task<> DoOutStartDelayAsync() const { return DelayAsync(_outStartDelay); }
    Task<> DoOutEndDelayAsync() const { return DelayAsync(_outEndDelay); }

    // For a transit that is written once for both directions.
    /// Raises the started event, then waits the start delay.
    Task<> BeginTransitAsync(Direction direction);
    /// Waits the end delay, then raises the ended event.
    Task<> EndTransitAsync(Direction direction);
    void RaiseEnded(Direction direction);
    float DurationOf(Direction direction) const;

    /// The layout keys of the durations and the delays, but `duration`, which a subclass may take for its own.
    void DeclareTransitFields(Fields& fields);

    float _transitInDuration = 0.5f;
    float _transitOutDuration = 0.5f;

private:
    static Task<> DelayAsync(float seconds);

    float _inStartDelay = 0;
    float _outStartDelay = 0;
    float _inEndDelay = 0;
    float _outEndDelay = 0;
};

}  // namespace Zorvala
