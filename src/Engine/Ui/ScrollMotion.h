#pragma once

namespace Zorvala {

/// How scrolled content moves along its axis: it follows a finger, coasts on, and springs back from beyond its ends.
class ScrollMotion {
public:
    /// From the start of the content. Below 0 or above the range while pulled past an end.
    float Offset() const { return _offset; }
    float Range() const { return _range; }
    float Velocity() const { return _velocity; }
    bool IsHeld() const { return _isHeld; }

    /// A change of the range brings content that is not held back inside it.
    void SetLengths(float viewport, float content);
    /// Stops there, or at the nearer end.
    void JumpTo(float offset);
    void Stop() { _velocity = 0; }

    void Grab();
    void DragBy(float distance);
    void Release() { _isHeld = false; }

    void Step(float seconds);

private:
    float Clamped(float offset) const;
    void TrackFinger(float seconds);
    void SpringBack(float seconds);
    void Coast(float seconds);

    float _viewport = 0;
    float _range = 0;
    float _offset = 0;
    float _velocity = 0;
    /// Where the finger would have the content if the ends did not resist.
    float _pulledOffset = 0;
    float _draggedThisStep = 0;
    bool _isHeld = false;
};

}  // namespace Zorvala
