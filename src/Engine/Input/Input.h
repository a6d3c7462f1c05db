#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

/// Turns what the player does into calls of the pointer and key handlers on screen. The mouse is the one finger.
class Input : public FrameSystem {
public:
    /// How far a finger travels, in design units, before its touch is a drag.
    static constexpr float kDragThreshold = 20;

    /// Queues the event for the start of the next frame.
    void Push(InputEvent event) { _queue.push_back(std::move(event)); }

    bool IsPointerDown() const { return _touch.has_value(); }
    Vec2 PointerPosition() const { return _position; }

    /// The component, an IKeyHandler, that gets the keyboard. A press anywhere else takes the focus away.
    Ref<Component> Focus() const { return _focus ? _focus.Lock() : nullptr; }
    void SetFocus(const Ref<Component>& component);

    void OnFrame(FramePhase phase) override;

    /// Every press, wherever it lands, with its screen point; after the handler under it has had it.
    Event<Vec2> TappedEvt;
    /// The keys pressed while nothing has the focus.
    Event<Key> KeyPressedEvt;
    /// The path of a file dropped on the window.
    Event<std::string> FileDroppedEvt;

private:
    /// One touch, from press to release.
    struct Touch {
        Vec2 PressPosition;
        Weak<Node> Hit;
        Weak<Node> Pressed;
        Weak<Node> Dragged;
        bool IsDrag = false;
    };

    void Dispatch(const InputEvent& event);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void TryBeginDrag();
    void Release(bool mayClick);
    void TurnWheel(const InputEvent& event);
    void PressKey(Key key);
    PointerEvent Describe(const Touch& touch) const;

    std::vector<InputEvent> _queue;
    std::optional<Touch> _touch;
    Vec2 _position;
    Weak<Component> _focus;
};

}  // namespace Zorvala
