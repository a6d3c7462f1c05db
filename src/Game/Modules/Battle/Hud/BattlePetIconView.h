#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Data/StatusEffect.h"

namespace Zorvala {

class Image;
class Text;

/// One entry of the row of a pet's effects: a buff or a status effect.
struct BattlePetIcon {
    explicit BattlePetIcon(Zorvala::StatusEffect effect) : IsStatusEffect(true), StatusEffect(effect) {}
    BattlePetIcon(Zorvala::StatType stat, int count) : IsBuff(true), BuffCount(count), StatType(stat) {}

    bool IsBuff = false;
    int BuffCount = 0;
    bool IsStatusEffect = false;
    Zorvala::StatusEffect StatusEffect;
    Zorvala::StatType StatType = Zorvala::StatType::None;
};

/// The icon of one effect, with the stages of a buff.
class BattlePetIconView : public Component {
public:
    void SetUi(const BattlePetIcon& icon);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Image> _icon;
    Ref<Text> _label;
};

}  // namespace Zorvala
