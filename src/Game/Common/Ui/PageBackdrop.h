#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// Draws the canvas on its node through the interface camera, among the main canvas's layers: with an order below 0 it
/// lies behind every page and shows only where no page covers the screen.
class PageBackdrop : public Component {
protected:
    void OnCreate() override;
};

}  // namespace Zorvala
