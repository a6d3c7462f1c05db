#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Render/Canvas.h"
#include "Support/DisplayTest.h"

namespace Zorvala {

/// A canvas to put layouts on, and a finger and a keyboard to use them with. Points are those of the canvas, whose
/// origin is the middle of the screen.
class TouchTest : public DisplayTest {
protected:
    void Open(const std::string& children) {
        _canvas = Show(children);
        Frames(1);
    }

    Ref<Node> NodeOf(std::string_view id) const { return _canvas->Find(id); }
    template <class T>
    Ref<T> Get(std::string_view id) const {
        return NodeOf(id)->GetComponent<T>();
    }
    Rect RectOf(std::string_view id) const { return NodeOf(id)->WorldRect(); }

    void Send(InputEvent event) {
        World::Get<Input>().Push(std::move(event));
        Frames(1);
    }
    void Press(Vec2 point) { Send({InputEvent::Kind::PointerDown, Canvas::WorldToScreen(point)}); }
    void MoveTo(Vec2 point) { Send({InputEvent::Kind::PointerMove, Canvas::WorldToScreen(point)}); }
    void Release(Vec2 point) { Send({InputEvent::Kind::PointerUp, Canvas::WorldToScreen(point)}); }

    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    void Tap(std::string_view id) { Tap(RectOf(id).Center()); }

    /// Presses and moves over ten frames, leaving the finger down.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        for (int step = 1; step <= 10; ++step) MoveTo(Lerp(from, to, step / 10.f));
    }

    void Type(std::string text) { Send({.Type = InputEvent::Kind::Text, .Text = std::move(text)}); }
    void Hit(Key key) { Send({.Type = InputEvent::Kind::KeyDown, .Key = key}); }

    Ref<Node> _canvas;
};

}  // namespace Zorvala
