#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/IAP/BundleManager.h"

namespace Zorvala {

class PagePopupBundleChain;
class PagePopupBundlePopup;

struct PagePopupBundleParam : ZorvalaPageParam<> {
    /// The bundles of one group; the first decides the body. With none, the page closes again.
    BundleList Bundles;
    bool CloseOnSuccessPurchase = false;
};

/// Offers one group of pop-up bundles over the current screen.
class PagePopupBundle : public ZorvalaPage<PagePopupBundleParam> {
public:
    static PageHandle Open(BundleList bundles, bool closeOnSuccessPurchase = false);

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    void Refresh();
    void PopupOnOnPurchaseSuccessEvt();

    Ref<ZorvalaButton> _closeButton;
    Ref<PagePopupBundlePopup> _popup;
    Ref<PagePopupBundleChain> _chain6, _chain3;
    BundleList _bundles;
};

}  // namespace Zorvala
