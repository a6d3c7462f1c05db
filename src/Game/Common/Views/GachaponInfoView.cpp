/*
 * Copies a machine's data into whichever labels, pictures and bar the layout has. Nothing is kept
 * or watched, so SetUi must be called again when the machine's level changes. The machine itself
 * must not be null.
 */
#include "Game/Common/Views/GachaponInfoView.h"

#include "Base/Format.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/InstanceGachapon.h"
#include "Schema/Tables/DGachapon.h"

namespace Zorvala {

ZORVALA_COMPONENT(GachaponInfoView);

void GachaponInfoView::DeclareFields(Fields& fields) {
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("levelLabel", _levelLabel);
    fields.Optional("idLabel", _idLabel);
    fields.Optional("icon340", _icon340);
    fields.Optional("title", _title);
    fields.Optional("levelBar", _levelBar);
}

void GachaponInfoView::SetUi(const Ref<InstanceGachapon>& gachapon) {
    const int level = gachapon->CurrentLevel();
    const int maxLevel = gachapon->MaxLevel();
    if (_idLabel) _idLabel->SetText(std::to_string(gachapon->GachaponId()));
    if (_nameLabel) _nameLabel->SetText(gachapon->DGachapon()->name());
    if (_levelBar) {
        // The bar works in levels, not fractions: level 3 of 10 gives a range of 0 to 10 and a
        // value of 3. The range comes first, so that the value is not set against that of a
        // machine shown before.
        _levelBar->SetRange(0, static_cast<float>(maxLevel));
        _levelBar->SetValue(static_cast<float>(level));
    }
    if (_levelLabel) _levelLabel->SetText(Format("Lv. {0}/{1}", level, maxLevel));
    if (_icon340) _icon340->SetAddressableImage(gachapon->IconAddress340()).Forget();
    if (_title) _title->SetAddressableImage(gachapon->DGachapon()->GetSTitleAssetAddress()).Forget();
}

}  // namespace Zorvala
