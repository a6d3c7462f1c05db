#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// Reports every press, with its screen point, as one on the interface or one on the background.
class ScreenTapDetector : public Component {
public:
    void TryHandleTap(Vec2 screenPos);
    bool IsPointerOverUI(Vec2 screenPos) const;

    Event<Vec2> OnBackgroundTap;
    Event<Vec2> OnUiTap;
    /// After one of the other two.
    Event<Vec2> OnAllTap;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zorvala
