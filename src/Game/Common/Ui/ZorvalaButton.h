#pragma once

#include "Game/Runtime/Ui/ISelectable.h"
#include "Game/Runtime/Ui/VantorButton.h"

namespace Zorvala {

class BaseAnimation;
class FeedbackPlayer;
class Graphic;
class SimpleTooltip;
class Sprite;
class Text;

/// The button of every screen: a label, sounds, an alert badge, and a selected and a disabled look.
class ZorvalaButton : public VantorButton, public ISelectable {
public:
    const Ref<Text>& Label() const { return _label; }
    const Ref<Image>& ButtonImage() const { return _buttonImage; }

    void SetLabel(const std::string& label);
    void SetSelected(bool selected) override;
    void SetDefaultSprite(Ref<Sprite> sprite);
    /// Only a look: the click callbacks still run, so that the action behind them can say why it is refused.
    /// To stop them, use Button()->SetInteractable(false).
    void SetDisabled(bool disabled);
    bool IsDisabled() const { return _isDisabled; }
    void SetDesaturated(bool desaturated);
    void ShowAlert(bool show);

    void ClickAsync() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void DeclareFields(Fields& fields) override;

    /// Brings the button on and off the screen; pages play it.
    Ref<BaseAnimation> Transitable;
    Ref<BaseAnimation> PressTransition;
    bool IsSelectable = false;
    Ref<FeedbackPlayer> ClickFeedback;
    Ref<FeedbackPlayer> PressFeedback;
    Ref<FeedbackPlayer> ReleaseFeedback;
    Ref<SimpleTooltip> Tooltip;
    Ref<Node> Alert;
    bool DesaturateOnDisabled = false;

private:
    Ref<Image> _buttonImage;
    Ref<Sprite> _defaultSprite;
    Ref<Sprite> _disabledSprite;
    Ref<Text> _label;
    std::vector<Ref<Node>> _selectedObjects;
    std::vector<Ref<Graphic>> _iconEffects;
    bool _isDisabled = false;
};

}  // namespace Zorvala
