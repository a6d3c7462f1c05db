/*
 * Turns the line from a drag's press to its end into a swipe, and drops strokes shorter than the
 * minimum distance.
 */
#include "Engine/Input/SwipeArea.h"

#include <numbers>

namespace Zorvala {

ZORVALA_COMPONENT(SwipeArea);

void SwipeArea::DeclareFields(Fields& fields) {
    fields.Optional("minDistance", _minDistance);
}

void SwipeArea::OnEndDrag(const PointerEvent& event) {
    const Vec2 stroke = event.Position - event.PressPosition;
    if (stroke.Length() < _minDistance) return;
    const double degrees = std::atan2(static_cast<double>(stroke.Y), stroke.X) * 180 / std::numbers::pi;
    // Straight down is -90 from atan2 and becomes 270.
    SwipedEvt({static_cast<float>(degrees < 0 ? degrees + 360 : degrees), stroke.Length()});
}

}  // namespace Zorvala
