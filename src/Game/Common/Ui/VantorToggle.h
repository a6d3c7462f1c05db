/*
 * Declares a component that splits a Toggle's value changes into two events and drives optional
 * looks from them. Each look works only when its own part is set, and a colour swap needs its flag
 * as well.
 */
#pragma once

#include "Engine/Ui/Toggle.h"

namespace Zorvala {

class BaseAnimation;
class FeedbackPlayer;
class Sprite;
class Text;

/// Gives the Toggle beside it separate on and off events, and looks that follow its state.
class VantorToggle : public Component {
public:
    const Ref<Zorvala::Toggle>& Toggle() const { return _toggle; }
    const Ref<Text>& Label() const { return _label; }

    void SetHighlight(bool show);
    // The previews change the looks alone: the toggle keeps its value and no event is raised.
    void PreviewDefault() { SetHighlight(false); }
    void PreviewHighlight() { SetHighlight(true); }

    void DeclareFields(Fields& fields) override;

    // The event carries the toggle itself, so one listener can serve many, as
    // VantorToggleController does.
    Event<Ref<VantorToggle>> ToggleOnEvt;
    Event<Ref<VantorToggle>> ToggleOffEvt;

protected:
    void OnCreate() override;

private:
    void OnValueChanged(bool isOn);

    Ref<Zorvala::Toggle> _toggle;
    Ref<Text> _label;
    bool _labelSwapColor = false;
    Color _labelDefaultColor;
    Color _labelHighlightColor;
    Ref<Image> _icon;
    bool _iconSwapColor = false;
    Color _iconDefaultColor;
    Color _iconHighlightColor;
    Ref<Image> _backing;
    Ref<Sprite> _backingHighlightSpr;
    Ref<Node> _checkMark;
    Ref<BaseAnimation> _transition;
    Ref<FeedbackPlayer> _clickSfx;
};

}  // namespace Zorvala
