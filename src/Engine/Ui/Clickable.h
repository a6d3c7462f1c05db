#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;

/// Makes its node a button: it reports clicks and looks pressed while a finger is on it.
class Clickable : public Component, public IPressHandler {
public:
    /// One that is not interactable still stops touches, but ignores them. A canvas group above can also forbid them.
    bool Interactable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// The first text shown on it, which is what a player would call it.
    std::string Caption() const;

    void DeclareFields(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> ClickedEvt;

protected:
    void OnDisable() override { ShowPressed(false); }

private:
    void ShowPressed(bool pressed);

    bool _interactable = true;
    bool _pressed = false;
    /// Shows the twin of its sprite whose address ends in "_pressed", if there is one.
    Ref<Image> _face;
    /// Moves down.
    Ref<Node> _sinks;
    /// Gets a little smaller.
    Ref<Node> _shrinks;
};

}  // namespace Zorvala
