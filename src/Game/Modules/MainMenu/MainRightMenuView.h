#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Modules/IAP/BundleManager.h"

namespace Zorvala {

class InstanceResource;
class ZorvalaButton;

/// The lobby's right menu: the shop, VIP, and one button for each group of pop-up bundles.
class MainRightMenuView : public Component {
public:
    /// All of its buttons come with the shop.
    void UpdateUnlockState();

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnPlayerDataRetrieved();
    void OnResourceAdded(const Ref<InstanceResource>& resource, int64_t quantity);
    void InitPopupBundles();
    void CheckVipAlert();

    void ShopClicked();
    void VipClicked();
    void BundleClicked(const BundleList& bundles);

    Ref<ZorvalaButton> _shopButton, _vipButton;
    /// The hidden template of the bundle buttons.
    Ref<ZorvalaButton> _popupBundlesButton;
    std::vector<Ref<ZorvalaButton>> _popupBundles;
};

}  // namespace Zorvala
