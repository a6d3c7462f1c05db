/*
 * Listens to the input's taps while enabled, sorts them by whether a hit test finds something at
 * the point, and raises the matching event before the general one.
 */
#include "Game/Util/ScreenTapDetector.h"

#include "Engine/Input/HitTest.h"
#include "Engine/Input/Input.h"

namespace Zorvala {

ZORVALA_COMPONENT(ScreenTapDetector);

void ScreenTapDetector::TryHandleTap(Vec2 screenPos) {
    (IsPointerOverUI(screenPos) ? OnUiTap : OnBackgroundTap)(screenPos);
    OnAllTap(screenPos);
}

bool ScreenTapDetector::IsPointerOverUI(Vec2 screenPos) const {
    return static_cast<bool>(HitTest(screenPos));
}

void ScreenTapDetector::OnEnable() {
    World::Get<Input>().TappedEvt.Add(this, &ScreenTapDetector::TryHandleTap);
}

// Must name the same object and method as OnEnable, so that the subscription is undone.
void ScreenTapDetector::OnDisable() {
    World::Get<Input>().TappedEvt.Remove(this, &ScreenTapDetector::TryHandleTap);
}

}  // namespace Zorvala
