/*
 * Layers looks and feedback over the base button. The disabled state is kept apart from
 * IsInteractable: it picks the sprite and silences the click feedback, while the base click still
 * runs. SetDefaultSprite goes back through SetDisabled, so sprite and state stay in step. Most
 * parts are optional and are checked before use.
 */
#include "Game/Common/Ui/ZorvalaButton.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/SimpleTooltip.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

ZORVALA_COMPONENT(ZorvalaButton);

void ZorvalaButton::SetLabel(const std::string& label) {
    if (_label) _label->SetText(label);
}

void ZorvalaButton::SetSelected(bool selected) {
    for (const Ref<Node>& object : _selectedObjects) object->SetActive(selected);
}

void ZorvalaButton::SetDefaultSprite(Ref<Sprite> sprite) {
    _defaultSprite = std::move(sprite);
    // Applies the present state again: an enabled button shows the new sprite at once, while a
    // disabled one with its own sprite keeps that until it is enabled.
    SetDisabled(_isDisabled);
}

void ZorvalaButton::SetDisabled(bool disabled) {
    _isDisabled = disabled;
    // With this option on, each call also overwrites a greyscale set directly through
    // SetDesaturated, even a call that comes from SetDefaultSprite.
    if (DesaturateOnDisabled) SetDesaturated(disabled);
    const Ref<Sprite>& sprite = disabled ? _disabledSprite : _defaultSprite;
    // Without a sprite for the new state the image keeps the one it has.
    if (_buttonImage && sprite) _buttonImage->SetSprite(sprite);
}

void ZorvalaButton::SetDesaturated(bool desaturated) {
    for (const Ref<Graphic>& icon : _iconEffects) icon->Material().GreyscaleBlend = desaturated ? 1 : 0;
}

void ZorvalaButton::ShowAlert(bool show) {
    if (Alert) Alert->SetActive(show);
}

void ZorvalaButton::ClickAsync() {
    // The base runs first, so the checks below see any change of state it has made by the time it
    // returns.
    VantorButton::ClickAsync();
    if (ClickFeedback && !_isDisabled && IsInteractable()) ClickFeedback->Play();
}

void ZorvalaButton::OnPointerDown(const PointerEvent& event) {
    // Asks only for interactability, so a button that merely looks disabled still gives its press
    // feedback.
    if (!IsInteractable()) return;
    if (PressFeedback) PressFeedback->Play();
    if (PressTransition) PressTransition->TransitInAsync().Forget();
    VantorButton::OnPointerDown(event);
}

void ZorvalaButton::OnPointerUp(const PointerEvent& event) {
    if (!IsInteractable() || _isDisabled) return;
    if (ReleaseFeedback) ReleaseFeedback->Play();
    if (PressTransition) PressTransition->TransitOutAsync().Forget();
    VantorButton::OnPointerUp(event);
}

void ZorvalaButton::DeclareFields(Fields& fields) {
    // The base declares its own fields, which would be missing from the layout without this call.
    VantorButton::DeclareFields(fields);
    fields.Optional("transitable", Transitable);
    fields.Optional("pressTransition", PressTransition);
    fields.Optional("buttonImage", _buttonImage);
    fields.Optional("defaultSprite", _defaultSprite);
    fields.Optional("disabledSprite", _disabledSprite);
    fields.Optional("label", _label);
    fields.Optional("isSelectable", IsSelectable);
    fields.Optional("selectedObjects", _selectedObjects);
    fields.Optional("clickFeedback", ClickFeedback);
    fields.Optional("pressFeedback", PressFeedback);
    fields.Optional("releaseFeedback", ReleaseFeedback);
    fields.Optional("tooltip", Tooltip);
    fields.Optional("alert", Alert);
    fields.Optional("desaturateOnDisabled", DesaturateOnDisabled);
    fields.Optional("iconEffects", _iconEffects);
}

}  // namespace Zorvala
