/*
 * Turns a VIP bonus row into an icon and a line of rich text. The pool view receives a model with
 * its view, fills the view through SetUi and then hands both to its base class. The wording comes
 * from a static method, so it can also be had without a view.
 */
#include "Game/Modules/IAP/VipBonusInfoView.h"

#include <stdexcept>
#include "Base/Format.h"
#include "Base/Text.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/InstanceItem.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Schema/Tables/DVipBonus.h"

namespace Zorvala {

ZORVALA_COMPONENT(VipBonusInfoView);
ZORVALA_COMPONENT(VipBonusInfoPoolView);

std::string VipBonusInfoView::GetVipBonusDesciption(const DVipBonus& bonus) {
    switch (bonus.IVipBonusType()) {
        case VipBonusType::None:
            return {};
        case VipBonusType::ReduceItemRegeneration:
            return Format("*Roll Regeneration reduced <color=yellow>{0}</color> seconds", bonus.IData());
        case VipBonusType::IncreaseItemCap:
            // SData holds the item type as text here; text that is no number counts as 0. The item
            // is created with an amount of 1 only to read its name.
            return Format("*Increase Max {0} Capacity by <color=yellow>{1}</color>",
                          InstanceResourceFactory::CreateItem(ParseInt(bonus.SData()).value_or(0), 1)->Name(),
                          bonus.IData());
        case VipBonusType::IncreaseMaxFreeRoll:
            return Format("*Increase Max Free Rolls (Minigame) by <color=yellow>{0}</color>", bonus.IData());
        case VipBonusType::IncreaseMaxFrenzyBalls:
            return Format("*Increase Max Frenzy Balls (Minigame) by <color=yellow>{0}</color> Balls", bonus.IData());
    }
    // Reached by a type without a case above, so a new bonus type needs its own case before a row
    // may use it.
    throw std::out_of_range("Unknown VIP bonus type");
}

void VipBonusInfoView::DeclareFields(Fields& fields) {
    fields.Required("vipBonusIcon", _vipBonusIcon);
    fields.Required("vipBonusLabel", _vipBonusLabel);
}

void VipBonusInfoView::SetUi(const DVipBonus& bonus) {
    // The icon load is not awaited, so the label is set without waiting for the image.
    _vipBonusIcon->SetAddressableImage(bonus.GetSIconAssetAddress()).Forget();
    _vipBonusLabel->SetText(GetVipBonusDesciption(bonus));
}

void VipBonusInfoPoolView::UpdateComp(const DVipBonus* const& model, const Ref<VipBonusInfoView>& view) {
    view->SetUi(*model);
    SimplePrefabPoolView::UpdateComp(model, view);
}

}  // namespace Zorvala
