#pragma once

#include <string>

#include "Base/Math.h"

namespace Zorvala {

/// The keys that the game tells apart. The window maps the paste shortcut to a Text event.
enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape, F1 };

/// One thing that the player did, as a window or a test driver reports it to Input.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, Text, FileDrop };

    Kind Type = Kind::PointerMove;
    /// For pointer and wheel events: the screen point in design units, from the bottom left.
    Vec2 Position;
    /// In notches; up and right are positive.
    Vec2 Wheel;
    Zorvala::Key Key = Key::None;
    /// What was typed or pasted, or the path of the dropped file.
    std::string Text;
};

}  // namespace Zorvala
