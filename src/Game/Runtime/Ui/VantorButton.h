#pragma once

#include "Engine/Ui/Clickable.h"

namespace Zorvala {

/// Turns the clicks, presses and releases of the Clickable beside it into lists of callbacks.
/// Registering a callback again moves it to the end of its list, so a redraw may simply register its handlers again.
class VantorButton : public Component, public IPressHandler {
public:
    const Ref<Clickable>& Button() const { return _button; }

    void OnClick(Callback<> callback);
    /// Started after the plain callbacks, and not awaited.
    void OnClickAsync(Callback<Task<>()> callback);
    void OnPress(Callback<> callback);
    void OnRelease(Callback<> callback);

    // The same, for `OnClick(this, &Page::OnBuy)` and `OnClick(this, [=, this] {...})`.
    template <class Owner, class F>
    void OnClick(const Owner& owner, F function) {
        OnClick(Callback<>(owner, std::move(function)));
    }
    template <class Owner, class F>
    void OnClickAsync(const Owner& owner, F function) {
        OnClickAsync(Callback<Task<>()>(owner, std::move(function)));
    }
    template <class Owner, class F>
    void OnPress(const Owner& owner, F function) {
        OnPress(Callback<>(owner, std::move(function)));
    }
    template <class Owner, class F>
    void OnRelease(const Owner& owner, F function) {
        OnRelease(Callback<>(owner, std::move(function)));
    }

    /// Drops both kinds of click callback; those of presses and releases stay.
    void ClearOnClick();

    virtual void ClickAsync();
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void DeclareFields(Fields& fields) override;

protected:
    bool IsInteractable() const { return _button && _button->Interactable(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<Clickable> _button;
    std::vector<Callback<Task<>()>> _asyncCallbacks;
    std::vector<Callback<>> _callbacks;
    std::vector<Callback<>> _pointerDownCallbacks;
    std::vector<Callback<>> _pointerUpCallbacks;
};

}  // namespace Zorvala
