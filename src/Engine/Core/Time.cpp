/*
 * Serves two kinds of time: the frame time that the current world adds up, and the clock installed
 * as a service. The base Clock builds on the former, SystemClock on the device.
 */
#include "Engine/Core/Time.h"

#include <chrono>
#include <cmath>

#include "Engine/Core/World.h"

namespace Zorvala {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

double Clock::Seconds() const {
    return Time::Now() + _skipped;
}

int64_t Clock::UnixMilliseconds() const {
    // With Seconds() at 2.5, this is the start date plus 2500.
    return _startUnixMilliseconds + std::llround(Seconds() * 1000);
}

SystemClock::SystemClock() : _start(SteadySeconds()) {}

double SystemClock::Seconds() const {
    // Measured on the steady clock, so a change of the device's date moves UnixMilliseconds but
    // not this.
    return SteadySeconds() - _start;
}

int64_t SystemClock::UnixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

float Time::Delta() {
    return World::Current()._delta;
}

double Time::Now() {
    return World::Current()._now;
}

int64_t Time::FrameCount() {
    return World::Current()._frameCount;
}

double Time::Real() {
    return World::Get<Clock>().Seconds();
}

int64_t Time::UnixMilliseconds() {
    return World::Get<Clock>().UnixMilliseconds();
}

}  // namespace Zorvala
