/*
 * Drains the queued events in the Input phase and turns them into calls on the handlers of the
 * nodes they concern. A single touch lives in `_touch` from Press to Release: Move may turn it
 * into a drag, and Release decides whether it was a click. Keys and text go to the focused
 * component instead of a point on the screen.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Guard.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Render/Canvas.h"

namespace Zorvala {
namespace {

// Returns a list of its own, so callbacks may change the node's components while the caller goes
// through it. A null node gives an empty list, which lets callers pass the result of Lock
// unchecked.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<Node>& node) {
    std::vector<Ref<Handler>> handlers;
    if (!node) return handlers;
    for (const Ref<Component>& component : node->Components()) {
        if (auto handler = component.As<Handler>(); handler && component->IsRunning()) handlers.push_back(handler);
    }
    return handlers;
}

/// Those of the node first, then those of its ancestors.
template <class Handler>
std::vector<Ref<Handler>> HandlersAbove(const Ref<Node>& start) {
    std::vector<Ref<Handler>> handlers;
    for (Node* node = start.Get(); node; node = node->Parent()) {
        for (auto& handler : HandlersOn<Handler>(node)) handlers.push_back(std::move(handler));
    }
    return handlers;
}

// Guards each handler on its own, so an error in one does not keep the event from the next.
template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(node)) {
        if (handler) Guarded("A touch", [&] { (*handler.*callback)(event); });
    }
}

}  // namespace

// The new focus is stored before the callbacks, so Focus already gives it there. The old holder is
// told first, and setting the same component again calls nobody.
void Input::SetFocus(const Ref<Component>& component) {
    const Ref<Component> previous = Focus();
    if (previous == component) return;
    _focus = component;
    if (const auto handler = previous.As<IKeyHandler>()) handler->OnFocusChanged(false);
    if (const auto handler = component.As<IKeyHandler>()) handler->OnFocusChanged(true);
}

void Input::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    // The queue is emptied first, so events added by a handler wait for the next frame.
    for (const InputEvent& event : std::exchange(_queue, {})) Guarded("Input", [&] { Dispatch(event); });
}

void Input::Dispatch(const InputEvent& event) {
    switch (event.Type) {
        case InputEvent::Kind::PointerDown:
            return Press(event.Position);
        case InputEvent::Kind::PointerMove:
            return Move(event.Position);
        case InputEvent::Kind::PointerUp:
            // Brings the position up to date first, as Release judges the click and describes the
            // touch by it.
            Move(event.Position);
            return Release(true);
        case InputEvent::Kind::PointerCancel:
            return Release(false);
        case InputEvent::Kind::Wheel:
            return TurnWheel(event);
        case InputEvent::Kind::KeyDown:
            return PressKey(event.Key);
        case InputEvent::Kind::Text:
            if (const auto handler = Focus().As<IKeyHandler>()) handler->OnText(event.Text);
            return;
        case InputEvent::Kind::FileDrop:
            return FileDroppedEvt(event.Text);
    }
}

void Input::Press(Vec2 position) {
    // Ends a touch still open, without a click, while `_position` is still that touch's own.
    Release(false);
    _position = position;

    const Ref<Node> hit = HitTest(position);
    const Ref<Node> pressed = PressTargetAt(position);
    _touch = Touch{position, hit, pressed};

    // Comes before OnPointerDown, so a handler that takes the focus there keeps it.
    if (const Ref<Component> focus = Focus(); focus && focus->GetNode() != pressed) SetFocus(nullptr);
    for (const auto& handler : HandlersAbove<IDragHandler>(hit)) handler->OnDragPossible();
    Send(pressed, &IPressHandler::OnPointerDown, Describe(*_touch));
    // Raised on the press itself, even if it hit nothing.
    TappedEvt(position);
}

void Input::Move(Vec2 position) {
    // The position is stored even without a touch; an unchanged one raises nothing.
    if (position == std::exchange(_position, position) || !_touch) return;
    // Measured from the press, so small moves add up: three of 4 in one direction count as 12.
    if (!_touch->IsDrag && (position - _touch->PressPosition).Length() >= kDragThreshold) TryBeginDrag();
    Send(_touch->Dragged.Lock(), &IDragHandler::OnDrag, Describe(*_touch));
}

// The nearest handler that accepts the direction gets the drag. If none does, the next move tries
// again.
void Input::TryBeginDrag() {
    for (const auto& handler : HandlersAbove<IDragHandler>(_touch->Hit.Lock())) {
        if (!handler->AcceptsDrag(_position - _touch->PressPosition)) continue;

        const Ref<Node> dragged = handler.As<Component>()->GetNode();
        _touch->IsDrag = true;
        _touch->Dragged = dragged;
        // A drag by another node takes the press away: the pressed node gets its OnPointerUp now,
        // and clearing `Pressed` spares it a second one on release.
        if (_touch->Pressed.Lock() != dragged) {
            Send(std::exchange(_touch->Pressed, nullptr).Lock(), &IPressHandler::OnPointerUp, Describe(*_touch));
        }
        return Send(dragged, &IDragHandler::OnBeginDrag, Describe(*_touch));
    }
}

void Input::Release(bool mayClick) {
    // Cleared before any callback, so a Release from within one finds no touch.
    const std::optional<Touch> touch = std::exchange(_touch, std::nullopt);
    if (!touch) return;

    const Ref<Node> pressed = touch->Pressed.Lock();
    // Worked out before OnPointerUp, whose handlers may change the scene. Testing `pressed` keeps
    // a press and release over nothing from matching as null.
    const bool clicks = mayClick && !touch->IsDrag && pressed && PressTargetAt(_position) == pressed;
    Send(pressed, &IPressHandler::OnPointerUp, Describe(*touch));
    if (clicks) Send(pressed, &IPressHandler::OnPointerClick, Describe(*touch));
    Send(touch->Dragged.Lock(), &IDragHandler::OnEndDrag, Describe(*touch));
}

void Input::TurnWheel(const InputEvent& event) {
    // Goes outwards from the node hit until a handler returns true.
    for (const auto& handler : HandlersAbove<IWheelHandler>(HitTest(event.Position))) {
        if (handler->OnWheel(event.Wheel)) return;
    }
}

void Input::PressKey(Key key) {
    // A focused key handler takes the key for itself; the event is raised only without one.
    if (const auto handler = Focus().As<IKeyHandler>()) {
        handler->OnKey(key);
    } else {
        KeyPressedEvt(key);
    }
}

PointerEvent Input::Describe(const Touch& touch) const {
    return {_position, touch.PressPosition, Canvas::ScreenToWorld(_position),
            Canvas::ScreenToWorld(touch.PressPosition)};
}

}  // namespace Zorvala
