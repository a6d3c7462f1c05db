/*
 * Draws a shield count by switching a row of nodes on or off, and the shield cap by picking one
 * sprite.
 */
#include "Game/Common/Hud/ShieldPanelView.h"

#include "Engine/Ui/Image.h"

namespace Zorvala {

ZORVALA_COMPONENT(ShieldPanelView);

void ShieldPanelView::DeclareFields(Fields& fields) {
    fields.Required("shields", _shields);
    fields.Required("shieldCap", _shieldCap);
    fields.Required("capVisual", _capVisual);
}

void ShieldPanelView::SetShieldCount(int shieldCount) {
    for (int i = 0; i < std::ssize(_shields); ++i) _shields[i]->SetActive(i < shieldCount);
}

void ShieldPanelView::SetShieldCap(int shieldCap) {
    if (_shieldCap.empty()) return;
    // The cap itself is the index: with four sprites, a cap of 2 shows index 2.
    _capVisual->SetSprite(_shieldCap[std::clamp(shieldCap, 0, static_cast<int>(_shieldCap.size()) - 1)]);
}

}  // namespace Zorvala
