#pragma once

#include "Game/Modules/IAP/BundleOfferView.h"

namespace Zorvala {

class InstanceResourcePoolView;
class VantorImage;

/// The body of a pop-up that offers a single bundle.
class PagePopupBundlePopup : public BundleOfferView {
public:
    void Init(const Ref<InstanceBundle>& bundle);
    void RefreshUi();

    void DeclareFields(Fields& fields) override;

    /// After a store or an ad purchase; not after one paid with resources.
    Event<> OnPurchaseSuccessEvt;

private:
    Task<> BuyItem();

    Ref<VantorImage> _bundleImage;
    Ref<InstanceResourcePoolView> _resourceIconPool;
};

}  // namespace Zorvala
