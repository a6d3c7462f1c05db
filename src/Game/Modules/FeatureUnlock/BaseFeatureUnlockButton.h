#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Enums.h"

namespace Zorvala {

class Animator;
class FeedbackPlayer;
class Image;
class Text;
class ZorvalaButton;

/// A teaser: the icon of a feature that is still locked, which says on a tap what opens it.
class BaseFeatureUnlockButton : public Component {
public:
    FeatureUnlockType UnlockType() const { return _unlockType; }

    /// The teaser hides for a feature that the tables do not describe.
    void SetUnlock(FeatureUnlockType unlockType);
    /// Moves on to the next feature to be unlocked.
    void SetUnlock();

    void PlayBreakAnimation();
    void Restore();

    /// It stays until the next tap anywhere.
    void ShowToolTip();
    void HideToolTip();

    void DeclareFields(Fields& fields) override;

protected:
    virtual void SetNextUnlock() { _unlockType = FeatureUnlockType::None; }

    FeatureUnlockType _unlockType = FeatureUnlockType::None;

private:
    void OnCreate() override;
    void Refresh();

    Ref<Image> _icon;
    Ref<Animator> _animator;
    Ref<FeedbackPlayer> _unlockSfx;
    Ref<Node> _tooltipHolder;
    Ref<Image> _toolTipVisual;
    Ref<Text> _toolTipLabel;
    Ref<ZorvalaButton> _zorvalaButton;
};

}  // namespace Zorvala
