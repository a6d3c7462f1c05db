/*
 * Shows the pages about gachapon machines: the upgrade and detail pages, the drop list, the
 * selection and the two animations. Most of them are fed from the machine that the player has
 * active, so they follow the state of the account.
 */
#include "Dev/Scripts.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/DropRates/PageGachaponDropList.h"
#include "Game/Modules/MachineList/PageGachaponSelection.h"
#include "Game/Modules/Upgrade/PageGachaponDetail.h"
#include "Game/Modules/Upgrade/PageGachaponUnlockAnim.h"
#include "Game/Modules/Upgrade/PageGachaponUpgradeAnimation.h"
#include "Game/Modules/Upgrade/PagePetUpgrade.h"

namespace Zorvala {
namespace {

// Asks the inventory afresh on each call, so it follows a change of machine. Some callers
// dereference the result at once, so a machine has to be active.
Ref<InstanceGachapon> ActiveMachine() {
    return GachaponInventory::Instance().CurrentActive();
}

}  // namespace

ZORVALA_GALLERY(PagePetUpgrade) {
    PageOpening::OpenSimpleZorvalaPage<PagePetUpgrade>(ActiveMachine(), PageLayer::Overlay);
}

ZORVALA_GALLERY(PageGachaponDetail) {
    PageOpening::OpenSimpleZorvalaPage<PageGachaponDetail>(ActiveMachine(), PageLayer::Overlay);
}

ZORVALA_GALLERY(PageGachaponDropList) {
    PageOpening::OpenPage<PageGachaponDropList>(PageGachaponDropListParam::Of(*ActiveMachine()), PageLayer::Overlay);
}

ZORVALA_GALLERY(PageGachaponSelection) {
    PageOpening::OpenPage<PageGachaponSelection>(PageLayer::Dialogue);
}

ZORVALA_GALLERY(PageGachaponUnlockAnim) {
    PageOpening::OpenSimpleZorvalaPage<PageGachaponUnlockAnim>(2, PageLayer::Overlay);
    // The three seconds are counted from the moment the page is there, not from the request to
    // open it.
    game.WaitForPage<PageGachaponUnlockAnim>();
    game.Seconds(3);
}

// The card of the machine as the detail page shows it at level 2, before its upgrade to level 3.
ZORVALA_GALLERY(PageGachaponUpgradeAnimation) {
    // A separate instance with the active machine's id, so the level shown does not depend on how
    // far the player's own machine has come.
    const auto machine = MakeRef<InstanceGachapon>(ActiveMachine()->GachaponId(), 2);
    PageOpening::OpenPage<PageGachaponUpgradeAnimation>(PageGachaponUpgradeAnimationParam::Of(*machine, 2),
                                                        PageLayer::Overlay);
}

}  // namespace Zorvala
