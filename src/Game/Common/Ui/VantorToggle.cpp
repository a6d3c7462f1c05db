/*
 * Makes looks and events follow a Toggle. OnCreate subscribes to the toggle and applies its
 * present state; each later change goes through OnValueChanged, which sets the looks with
 * SetHighlight and then raises the on or the off event.
 */
#include "Game/Common/Ui/VantorToggle.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

ZORVALA_COMPONENT(VantorToggle);

void VantorToggle::SetHighlight(bool show) {
    if (_checkMark) _checkMark->SetActive(show);
    if (_icon && _iconSwapColor) _icon->SetColor(show ? _iconHighlightColor : _iconDefaultColor);
    if (_label && _labelSwapColor) _label->SetColor(show ? _labelHighlightColor : _labelDefaultColor);
    // The highlight is an override over the backing's own sprite, so removing it brings that
    // sprite back.
    if (_backing && _backingHighlightSpr) _backing->SetOverrideSprite(show ? _backingHighlightSpr : nullptr);
    if (_transition) (show ? _transition->TransitInAsync() : _transition->TransitOutAsync()).Forget();
}

void VantorToggle::DeclareFields(Fields& fields) {
    if (!fields.Optional("toggle", _toggle)) _toggle = GetComponent<Zorvala::Toggle>();
    fields.Optional("label", _label);
    fields.Optional("labelSwapColor", _labelSwapColor);
    fields.Optional("labelDefaultColor", _labelDefaultColor);
    fields.Optional("labelHighlightColor", _labelHighlightColor);
    fields.Optional("icon", _icon);
    fields.Optional("iconSwapColor", _iconSwapColor);
    fields.Optional("iconDefaultColor", _iconDefaultColor);
    fields.Optional("iconHighlightColor", _iconHighlightColor);
    fields.Optional("backing", _backing);
    fields.Optional("backingHighlightSprite", _backingHighlightSpr);
    fields.Optional("checkMark", _checkMark);
    fields.Optional("transition", _transition);
    fields.Optional("clickSfx", _clickSfx);
}

void VantorToggle::OnCreate() {
    // With no toggle named in the layout or found on the node, nothing is subscribed and the looks
    // stay as laid out.
    if (!_toggle) return;
    _toggle->ValueChangedEvt.Add(this, &VantorToggle::OnValueChanged);
    // Set directly and not through OnValueChanged, so a toggle that starts on plays no sound and
    // raises no event.
    SetHighlight(_toggle->IsOn());
}

void VantorToggle::OnValueChanged(bool isOn) {
    SetHighlight(isOn);
    if (!isOn) return ToggleOffEvt(this);
    if (_clickSfx) _clickSfx->Play();
    ToggleOnEvt(this);
}

}  // namespace Zorvala
