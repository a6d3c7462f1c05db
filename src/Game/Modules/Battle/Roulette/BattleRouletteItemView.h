#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Modules/Battle/Roulette/RouletteOption.h"

namespace Zorvala {

class Image;

/// The picture on one slice of the battle's wheel.
class BattleRouletteItemView : public Component {
public:
    /// A blank option leaves the slice as it is.
    void SetUi(const Ref<RouletteOption>& option);
    Task<> BlinkAsync(int count);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Image> _icon;
};

}  // namespace Zorvala
