/*
 * Fills one icon from its model: the stat's picture and the count for a buff, the effect's picture
 * and no text for a status effect.
 */
#include "Game/Modules/Battle/Hud/BattlePetIconView.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/EnumIcon.h"

namespace Zorvala {

ZORVALA_COMPONENT(BattlePetIconView);

void BattlePetIconView::SetUi(const BattlePetIcon& icon) {
    if (icon.IsBuff) {
        _label->SetText(std::to_string(icon.BuffCount));
        _icon->SetSprite(EnumIcon::GetEnumIcon(icon.StatType));
    } else if (icon.IsStatusEffect) {
        // A view that showed a buff before would otherwise keep its count.
        _label->SetText("");
        _icon->SetSprite(EnumIcon::GetEnumIcon(icon.StatusEffect.StatusEffectType));
    }
}

void BattlePetIconView::DeclareFields(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("label", _label);
}

}  // namespace Zorvala
