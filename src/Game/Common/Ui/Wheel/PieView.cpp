/*
 * Turns, fills and colours an image as one slice.
 */
#include "Game/Common/Ui/Wheel/PieView.h"

#include "Engine/Ui/Image.h"

namespace Zorvala {

ZORVALA_COMPONENT(PieView);

void PieView::DeclareFields(Fields& fields) {
    fields.Required("pie", _pie);
    fields.Optional("shiftOutPosition", _shiftOutPosition);
}

void PieView::OnCreate() {
    // Kept so that repeated SetData calls shift from the same place and do not add up.
    _restPosition = GetNode()->AnchoredPosition();
}

void PieView::SetData(const PieModel& data) {
    // Sine gives x because angles run clockwise from the top: start 0 and size 180 have their
    // middle at 90, which shifts the slice right.
    const float middle = (data.Start + data.Degree / 2) * kDegreesToRadians;
    GetNode()->SetAnchoredPosition(_restPosition + Vec2{std::sin(middle), std::cos(middle)} * _shiftOutPosition);
    GetNode()->SetRotation(-data.Start);
    _pie->SetFillAmount(data.Degree / PieModel::kFullTurn);
    _pie->SetColor(data.Color);
}

}  // namespace Zorvala
