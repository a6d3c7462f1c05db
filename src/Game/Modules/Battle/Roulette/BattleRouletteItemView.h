#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Modules/Battle/Roulette/RouletteOption.h"

namespace Zorvala {

class Image;
class Text;

/// What is written on one slice of the battle's wheel.
class BattleRouletteItemView : public Component {
public:
    /// A blank option leaves the slice as it is.
    void SetUi(const Ref<RouletteOption>& option);
    Task<> BlinkAsync(int count);
    /// Turns the caption back against the wheel's turn and the slice's own, so that it reads upright.
    void KeepUpright(float wheelRotation);

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Image> _icon;
    Ref<Text> _label;
    /// Where the icon goes, and how much larger it is drawn, on a slice without a caption.
    Vec2 _bareIconPosition;
    float _bareIconScale = 1;
    Vec2 _iconPosition;
};

}  // namespace Zorvala
