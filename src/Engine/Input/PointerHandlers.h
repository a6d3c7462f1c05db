#pragma once

#include <string_view>

#include "Engine/Input/InputEvent.h"

// A component takes touches by also deriving from one of these. Its node's rectangle is then solid, picture or not,
// and it also gets the touches that land on the nodes inside it, unless one of those takes them first.
namespace Zorvala {

/// Where the finger is. Screen points are design units from the bottom left.
struct PointerEvent {
    Vec2 Position;
    Vec2 PressPosition;
    /// The same two points in the world of the canvases.
    Vec2 WorldPosition;
    Vec2 WorldPressPosition;
};

/// Anything that a finger can land on.
class IPointerTarget {
public:
    virtual ~IPointerTarget() = default;
};

/// Gets the press, and always its release: also when the finger slid off or a drag took it over.
class IPressHandler : public virtual IPointerTarget {
public:
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
    /// Follows a release on the node that was pressed, unless the touch became a drag.
    virtual void OnPointerClick(const PointerEvent& event) {}
};

/// Gets a touch once it has travelled far enough.
class IDragHandler : public virtual IPointerTarget {
public:
    /// False leaves a drag that starts in this direction to the handlers further up.
    virtual bool AcceptsDrag(Vec2 direction) const { return true; }
    /// A finger landed inside the node; it may or may not go on to drag.
    virtual void OnDragPossible() {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}
};

/// Gets the mouse wheel.
class IWheelHandler : public virtual IPointerTarget {
public:
    /// False leaves the turn to the handlers further up.
    virtual bool OnWheel(Vec2 notches) = 0;
};

/// Gets the keyboard while it has the focus.
class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;
    virtual void OnKey(Key key) = 0;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnFocusChanged(bool focused) = 0;
};

}  // namespace Zorvala
