/*
 * Fakes the nails of the rim with a single moving body: each physics step maps the wheel's angle
 * to a place within the current gap and sets the holder's x from it. The visible pin and its
 * shadow then copy the rotation of the physical pin.
 */
#include "Game/Modules/MiniGame/SpinWheel/PinPhysicController.h"

#include "Game/Common/Ui/Wheel/PieView.h"
#include "Game/Common/Ui/Wheel/WheelMotion.h"

namespace Zorvala {

ZORVALA_COMPONENT(PinPhysicController);

void PinPhysicController::DeclareFields(Fields& fields) {
    fields.Required("wheelRect", _wheelRect);
    fields.Required("nailHolder", _nailHolder);
    fields.Required("nailMoveDistance", _nailMoveDistance);
    fields.Required("pinPhysic", _pinPhysic);
    fields.Required("pinUi", _pinUi);
    fields.Required("pinUiShadow", _pinUiShadow);
}

void PinPhysicController::FixedUpdate() {
    // Without gaps the division below would have no divisor.
    if (!Simulate || NumSlices == 0) return;
    _sliceAngle = PieModel::kFullTurn / static_cast<float>(NumSlices);
    // The wheel's angle as its Euler z reads, within one turn; the spins leave its rotation past -360.
    const float z = WheelMotion::Normalize(_wheelRect->Rotation());
    // With 24 gaps of 15 degrees and z at 350, the remainder is 5 and the value -1/3; a distance
    // of (10, 40) then puts the nail at x 0.
    _normalisedValue = -std::fmod(z, _sliceAngle) / _sliceAngle;
    _targetPosition = _nailMoveDistance.X + _normalisedValue * (_nailMoveDistance.Y - _nailMoveDistance.X);

    Vec3 position = _nailHolder->LocalPosition();
    position.X = _targetPosition;
    _nailHolder->SetLocalPosition(position);
    _pinUi->SetRotation(_pinPhysic->Rotation());
    _pinUiShadow->SetRotation(_pinPhysic->Rotation());
}

}  // namespace Zorvala
