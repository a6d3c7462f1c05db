/*
 * Works in degrees and turns a wheel by tween. Spin takes a target such as RotationOnto gives,
 * sets its start through Place and tweens to an end that may lie several turns away.
 */
#include "Game/Common/Ui/Wheel/WheelMotion.h"

#include "Base/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Tween/Tween.h"

namespace Zorvala {
namespace {

constexpr float kFullTurn = PieModel::kFullTurn;

}  // namespace

// The inner fmod keeps the sign of its input, so a turn is added before the second one: -30
// becomes 330, and 390 becomes 30.
float WheelMotion::Normalize(float rotation) {
    return std::fmod(std::fmod(rotation, kFullTurn) + kFullTurn, kFullTurn);
}

int WheelMotion::IndexAt(const PieModels& slices, float rotation) {
    const float angle = Normalize(rotation);
    for (size_t i = 0; i < slices.size(); ++i) {
        // An empty slice has equal ends, which the test below would take for a full circle.
        if (slices[i]->Degree <= 0) continue;
        const float start = std::fmod(slices[i]->Start, kFullTurn);
        const float end = std::fmod(slices[i]->Start + slices[i]->Degree, kFullTurn);
        // A slice over the top has its end before its start: from 350, 20 degrees wide, it ends at
        // 10 and holds both 355 and 5.
        if (start < end ? angle >= start && angle < end : angle >= start || angle < end) return static_cast<int>(i);
    }
    return -1;
}

float WheelMotion::RotationOnto(const PieModel& slice, bool lockToMiddle, float padding) {
    // A padding of 0.95 gives fractions from 0.025 to 0.975, centred on the middle.
    const float fraction = lockToMiddle ? 0.5f : World::Get<Random>().Range(0.f, padding) - padding / 2 + 0.5f;
    return slice.Start + fraction * slice.Degree;
}

void WheelMotion::Place(const Ref<Node>& wheel, float rotation) {
    // A tween still running would go on turning the wheel away from the new rotation.
    Tween::KillAll(wheel);
    wheel->SetRotation(Normalize(rotation));
}

float WheelMotion::Spin(const Ref<Node>& wheel, float rotation, const SpinOptions& options) {
    const float turn = options.Clockwise ? -kFullTurn : kFullTurn;
    float end = rotation + turn * options.AdditionalSpin;
    Place(wheel, options.FakeSpin ? end - turn / 2 : wheel->Rotation());
    // Keeps the turn in the chosen direction. With no additional spins, going from 200 to 90
    // counter to Clockwise would run backwards, so the end becomes 450.
    if (options.Clockwise ? end > wheel->Rotation() : end < wheel->Rotation()) end += turn;

    Tween::Rotate(wheel, {wheel->EulerAngles().XY(), end}, options.Duration, options.Easing, RotateMode::Full)
        .OnComplete(options.Callback);
    return end;
}

}  // namespace Zorvala
