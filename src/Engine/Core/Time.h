#pragma once

#include <cstdint>

namespace Zorvala {

/// The wall clock. The default one is virtual: it starts on a fixed day and moves only with the frames.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the game started.
    virtual double Seconds() const;
    virtual int64_t UnixMilliseconds() const;

    /// Moves the virtual clock on without a frame passing, as when a device sleeps.
    void Skip(double seconds) { _skipped += seconds; }
    /// Sets the virtual clock's date.
    void SetUnixMilliseconds(int64_t now) { _startUnixMilliseconds += now - UnixMilliseconds(); }

private:
    double _skipped = 0;
    int64_t _startUnixMilliseconds = 1'767'693'600'000;  // Tuesday 2026-01-06, 10:00 UTC
};

/// The device's own clock.
class SystemClock : public Clock {
public:
    SystemClock();
    double Seconds() const override;
    int64_t UnixMilliseconds() const override;

private:
    double _start;
};

/// The time of the running world.
struct Time {
    /// The step of the physics and of FixedUpdate, in seconds.
    static constexpr float kFixedDelta = 1.f / 60;

    /// The length of this frame in seconds.
    static float Delta();
    /// The sum of all frames so far.
    static double Now();
    static int64_t FrameCount();
    /// Seconds since the start by the Clock, which also runs while no frames do.
    static double Real();
    static int64_t UnixMilliseconds();
};

}  // namespace Zorvala
