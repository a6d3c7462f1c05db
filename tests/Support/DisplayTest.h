#pragma once

#include "Engine/Layout/Layouts.h"
#include "Platform/Window/Display.h"
#include "Support/WorldTest.h"

namespace Zorvala {

/// A world with the built content, the real font and an offscreen window of 540 by 960 pixels.
class DisplayTest : public WorldTest {
protected:
    DisplayTest() { Display::Install({.Offscreen = true}); }

    /// A new canvas around the layout text.
    static Ref<Node> Show(const std::string& children) {
        return World::Get<Layouts>().InstantiateText("<Canvas>" + children + "</Canvas>");
    }
};

}  // namespace Zorvala
