#include "Game/Runtime/Ui/VantorButton.h"

#include "Game/Runtime/Util/Console.h"

namespace Zorvala {
namespace {

template <class Signature>
void MoveToEnd(std::vector<Callback<Signature>>& list, Callback<Signature> callback) {
    if (!callback) return;
    std::erase_if(list, [&](const auto& each) { return !each || each.Identity().Matches(callback.Identity()); });
    list.push_back(std::move(callback));
}

/// Takes a copy, so that what the callbacks register or clear counts from the next time on.
void CallEach(std::vector<Callback<>> callbacks) {
    for (const Callback<>& callback : callbacks) callback();
}

}  // namespace

ZORVALA_COMPONENT(VantorButton);

void VantorButton::OnClick(Callback<> callback) {
    MoveToEnd(_callbacks, std::move(callback));
}

void VantorButton::OnClickAsync(Callback<Task<>()> callback) {
    MoveToEnd(_asyncCallbacks, std::move(callback));
}

void VantorButton::OnPress(Callback<> callback) {
    MoveToEnd(_pointerDownCallbacks, std::move(callback));
}

void VantorButton::OnRelease(Callback<> callback) {
    MoveToEnd(_pointerUpCallbacks, std::move(callback));
}

void VantorButton::ClearOnClick() {
    _asyncCallbacks.clear();
    _callbacks.clear();
}

void VantorButton::ClickAsync() {
    CallEach(_callbacks);
    for (const auto& callback : std::vector(_asyncCallbacks)) callback().Forget();
}

void VantorButton::OnPointerDown(const PointerEvent& event) {
    if (IsInteractable()) CallEach(_pointerDownCallbacks);
}

void VantorButton::OnPointerUp(const PointerEvent& event) {
    if (IsInteractable()) CallEach(_pointerUpCallbacks);
}

void VantorButton::DeclareFields(Fields& fields) {
    if (!fields.Optional("button", _button)) _button = GetComponent<Clickable>();
}

void VantorButton::OnCreate() {
    if (_button) {
        _button->ClickedEvt.Add(this, &VantorButton::ClickAsync);
    } else {
        Console::LogWarning("VantorButton", GetNode()->Name() + " Button component not found");
    }
}

// Callbacks may hold the very views that hold this button.
void VantorButton::OnDestroy() {
    if (_button) _button->ClickedEvt.Clear();
    ClearOnClick();
    _pointerDownCallbacks.clear();
    _pointerUpCallbacks.clear();
}

}  // namespace Zorvala
