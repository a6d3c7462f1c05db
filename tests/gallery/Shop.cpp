/*
 * Shows the shop, exchange and VIP pages by tapping their buttons in the running game, and the
 * purchase page and out-of-gold bundle by calling them directly.
 */
#include "Dev/Scripts.h"
#include "Game/Core/PageOpening.h"
#include "Game/MainApp.h"
#include "Game/Modules/IAP/PageIAP.h"

namespace Zorvala {

ZORVALA_GALLERY(PageShopIap) {
    game.Tap("shop");
}

ZORVALA_GALLERY(PageIAP) {
    PageOpening::OpenSimpleZorvalaPage<PageIAP>(2, PageLayer::Overlay);
}

ZORVALA_GALLERY(PagePopupBundle) {
    MainApp::Instance().ShowOutOfGoldBundle();
}

ZORVALA_GALLERY(PageShopExchange) {
    game.Tap("exchange");
    game.Seconds(2);
}

ZORVALA_GALLERY(PageVipLevel) {
    game.Tap("vip");
}

}  // namespace Zorvala
