/*
 * Keeps the offset and speed of scrolled content, apart from any nodes. Drags move the offset at
 * once, while Step runs on time and does one of three things: it measures the finger's speed while
 * held, springs back from beyond an end, or coasts. The speed measured during a hold is what the
 * content coasts with after Release.
 */
#include "Engine/Ui/ScrollMotion.h"

#include "Base/Math.h"

namespace Zorvala {
namespace {

/// The share of its speed that coasting content still has after a second.
constexpr float kSpeedKeptPerSecond = 0.1f;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kSpringRate = 18;
constexpr float kFingerTrackingRate = 20;
/// The share of a finger's travel that content follows just past an end.
constexpr float kStretch = 0.55f;

}  // namespace

void ScrollMotion::SetLengths(float viewport, float content) {
    _viewport = viewport;
    const float range = std::max(0.f, content - viewport);
    // An unchanged range returns early, so that repeated calls do not cut short a spring back from
    // past an end.
    if (range == _range) return;
    _range = range;
    if (!_isHeld) _offset = Clamped(_offset);
}

void ScrollMotion::JumpTo(float offset) {
    _offset = _pulledOffset = Clamped(offset);
    _velocity = 0;
}

void ScrollMotion::Grab() {
    _isHeld = true;
    _velocity = 0;
    _draggedThisStep = 0;
    // Turns the visible excess back into finger travel: content caught at -11 counts as pulled to
    // -11 / 0.55 = -20.
    _pulledOffset = Clamped(_offset) + (_offset - Clamped(_offset)) / kStretch;
}

void ScrollMotion::DragBy(float distance) {
    _pulledOffset += distance;
    const float excess = (_pulledOffset - Clamped(_pulledOffset)) * kStretch;
    // Resistance grows with the pull and keeps the excess below one viewport: a pull of 100 past
    // the end of a viewport of 550 gives 55 / 1.1 = 50.
    const float offset = Clamped(_pulledOffset) + excess / (1 + std::abs(excess) / std::max(_viewport, 1.f));
    _draggedThisStep += offset - _offset;
    _offset = offset;
}

void ScrollMotion::Step(float seconds) {
    // TrackFinger divides by the time, so a frame without any is skipped.
    if (seconds <= 0) return;
    if (_isHeld) {
        TrackFinger(seconds);
    } else if (_offset != Clamped(_offset)) {
        SpringBack(seconds);
    } else {
        Coast(seconds);
    }
}

float ScrollMotion::Clamped(float offset) const {
    return std::clamp(offset, 0.f, _range);
}

void ScrollMotion::TrackFinger(float seconds) {
    // Smooths uneven input: a frame of 1/60 s moves the speed a third of the way to the latest
    // one. A finger that rests brings it down towards 0.
    _velocity = Lerp(_velocity, _draggedThisStep / seconds, Clamp01(seconds * kFingerTrackingRate));
    _draggedThisStep = 0;
}

// A critically damped spring, solved exactly so that a long frame cannot make it overshoot.
void ScrollMotion::SpringBack(float seconds) {
    const float end = Clamped(_offset);
    const float push = _velocity + kSpringRate * (_offset - end);
    const float decay = std::exp(-kSpringRate * seconds);
    _offset = end + (_offset - end + push * seconds) * decay;
    _velocity = (_velocity - kSpringRate * push * seconds) * decay;
    // Ends exactly on the bound, as otherwise Step would go on choosing the spring.
    if (std::abs(_offset - end) < kRestDistance) JumpTo(end);
}

void ScrollMotion::Coast(float seconds) {
    _velocity *= std::pow(kSpeedKeptPerSecond, seconds);
    if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
    // May run past an end; the next step then springs back, starting with the speed that is left.
    _offset += _velocity * seconds;
}

}  // namespace Zorvala
