/*
 * Turns pointer events into a click event and a pressed look. Pressing, releasing and disabling
 * all go through ShowPressed, which remembers the current look.
 */
#include "Engine/Ui/Clickable.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/World.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace Zorvala {
namespace {

constexpr float kSinkDepth = 6;
constexpr float kPressedScale = 0.95f;

// Null, when there is no sprite or no twin, leaves the face without an override.
Ref<Sprite> PressedTwinOf(const Ref<Sprite>& sprite) {
    if (!sprite) return nullptr;
    Assets& assets = World::Get<Assets>();
    const std::string address = sprite->Address + "_pressed";
    return assets.Exists(address) ? assets.LoadSprite(address) : nullptr;
}

}  // namespace

ZORVALA_COMPONENT(Clickable);

bool Clickable::Interactable() const {
    // Starts at its own node, so a group beside this component counts too; one forbidding group is
    // enough.
    for (const Node* node = GetNode().Get(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && !group->Interactable()) return false;
    }
    return _interactable;
}

std::string Clickable::Caption() const {
    for (const Ref<Text>& text : GetNode()->GetComponentsInChildren<Text>()) {
        if (!text->Value().empty()) return text->Value();
    }
    return {};
}

void Clickable::DeclareFields(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("face", _face);
    fields.Optional("sinks", _sinks);
    fields.Optional("shrinks", _shrinks);
}

void Clickable::OnPointerDown(const PointerEvent& event) {
    ShowPressed(Interactable());
}

void Clickable::OnPointerUp(const PointerEvent& event) {
    ShowPressed(false);
}

// Asked again here, because the control may have been disabled since the press.
void Clickable::OnPointerClick(const PointerEvent& event) {
    if (Interactable()) ClickedEvt();
}

void Clickable::ShowPressed(bool pressed) {
    // Repeats must stop here: the sinking below is relative, so a second release would lift the
    // node another 6 units.
    if (pressed == std::exchange(_pressed, pressed)) return;
    if (_face) _face->SetOverrideSprite(pressed ? PressedTwinOf(_face->Sprite()) : nullptr);
    if (_sinks) _sinks->SetAnchoredPosition(_sinks->AnchoredPosition() + Vec2{0, pressed ? -kSinkDepth : kSinkDepth});
    // Unlike the position, the scale is set outright, so the resting scale is taken to be 1.
    if (_shrinks) _shrinks->SetScale(pressed ? kPressedScale : 1);
}

}  // namespace Zorvala
