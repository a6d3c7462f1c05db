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

    /// The teaser hides for a feature that it has no icon for.
    void SetUnlock(FeatureUnlockType unlockType);
    /// Moves on to the next feature to be unlocked.
    void SetUnlock();

    void PlayBreakAnimation();
    void Restore();

    /// It stays until the next tap anywhere. A feature without a picture shows none; one that the tables do not
    /// describe is an error.
    void ShowToolTip();
    void HideToolTip();

    void DeclareFields(Fields& fields) override;

protected:
    virtual void SetNextUnlock() { _unlockType = FeatureUnlockType::None; }

    FeatureUnlockType _unlockType = FeatureUnlockType::None;

private:
    void OnCreate() override;
    void Refresh();
    /// The entry of a feature in one of the sprite lists; empty when it has none.
    static std::string SpriteOf(const std::vector<std::string>& sprites, FeatureUnlockType type);

    /// The sprites by feature number, entry 0 standing for none; "-" leaves a feature without one.
    std::vector<std::string> _unlockIcons;
    Ref<Image> _icon;
    Ref<Animator> _animator;
    Ref<FeedbackPlayer> _unlockSfx;
    Ref<Node> _tooltipHolder;
    Ref<Image> _toolTipVisual;
    Ref<Text> _toolTipLabel;
    std::vector<std::string> _tooltipVisuals;
    Ref<ZorvalaButton> _zorvalaButton;
};

}  // namespace Zorvala
