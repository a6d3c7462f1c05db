#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// An entry of one of the lobby's side menus, which number their entries whenever they show or hide some.
class VerticalMenuItemView : public Component {
public:
    /// Its place in the menu from the top, hidden entries included; -1 until the menu has numbered it.
    int ItemIndex = -1;
    /// Shown in the menu.
    bool ItemIsActive = false;

    const Ref<Node>& RectTransform() const { return GetNode(); }

    /// Numbers the entries under the menu, in their order.
    static void NumberItems(const Node& menu);
};

}  // namespace Zorvala
