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
    if (!Simulate || NumSlices == 0) return;
    const float sliceAngle = PieModel::kFullTurn / NumSlices;
    const float progress = std::fmod(WheelMotion::Normalize(-_wheelRect->Rotation()), sliceAngle) / sliceAngle;

    Vec3 position = _nailHolder->LocalPosition();
    position.X = Lerp(_nailMoveDistance.X, _nailMoveDistance.Y, progress);
    _nailHolder->SetLocalPosition(position);
    _pinUi->SetRotation(_pinPhysic->Rotation());
    _pinUiShadow->SetRotation(_pinPhysic->Rotation());
}

}  // namespace Zorvala
