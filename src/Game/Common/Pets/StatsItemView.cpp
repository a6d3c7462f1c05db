/*
 * Shows one statistic as an icon, the name of its enum value and a whole number.
 */
#include "Game/Common/Pets/StatsItemView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"

namespace Zorvala {

ZORVALA_COMPONENT(StatsItemView);

void StatsItemView::DeclareFields(Fields& fields) {
    fields.Required("statIcon", _statIcon);
    fields.Required("statLabel", _statLabel);
    fields.Required("valueLabel", _valueLabel);
}

void StatsItemView::SetUi(Ref<Sprite> icon, StatType statsType, int value) {
    _statIcon->SetSprite(std::move(icon)).Forget();
    _statLabel->SetText(EnumName(statsType));
    // N0 groups the digits and leaves out decimals, so 12345 reads 12,345.
    _valueLabel->SetText(Format("{0:N0}", value));
}

}  // namespace Zorvala
