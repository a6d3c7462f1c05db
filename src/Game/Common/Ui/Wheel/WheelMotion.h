#pragma once

#include "Engine/Tween/Curve.h"
#include "Game/Common/Ui/Wheel/PieChartView.h"

namespace Zorvala {

/// How a wheel spins to a slice.
struct SpinOptions {
    static constexpr float kUsualPadding = 0.95f;

    float Duration = 6;
    /// Whole turns on top of the way to the slice.
    int AdditionalSpin = 6;
    bool LockToMiddle = true;
    /// Jumps to half a turn before the slice first, so that every spin covers the same angle.
    bool FakeSpin = false;
    /// Not called when another spin or a placement takes over.
    Zorvala::Callback<> Callback;
    bool Clockwise = false;
    /// The share of the slice in which it may stop, when not locked to the middle.
    float NonMiddlePadding = kUsualPadding;
    Curve Easing = Ease::OutQuad;
};

/// The angles of a wheel, whatever is on it. At a rotation R the point R degrees clockwise from the wheel's top is
/// under the pointer.
namespace WheelMotion {

/// From 0 up to but without 360.
float Normalize(float rotation);
/// The slice under the pointer, or -1.
int IndexAt(const PieModels& slices, float rotation);
float RotationOnto(const PieModel& slice, bool lockToMiddle, float padding);

void Place(const Ref<Node>& wheel, float rotation);
/// Gives the end angle, with its whole turns.
float Spin(const Ref<Node>& wheel, float rotation, const SpinOptions& options);

}  // namespace WheelMotion

}  // namespace Zorvala
