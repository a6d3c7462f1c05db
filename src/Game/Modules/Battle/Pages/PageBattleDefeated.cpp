/*
 * Runs the callback given as the page's parameter when the home button is pressed.
 */
#include "Game/Modules/Battle/Pages/PageBattleDefeated.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageBattleDefeated);

void PageBattleDefeated::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("homeButton", _homeButton);
}

void PageBattleDefeated::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _homeButton->OnClick(this, &PageBattleDefeated::HomeClicked);
}

void PageBattleDefeated::HomeClicked() {
    // The flag goes up before the call, so later presses do nothing.
    if (!std::exchange(_homeClicked, true)) Data().Data();
}

}  // namespace Zorvala
