/*
 * Keeps the shop, VIP and bundle buttons in step with the managers that OnCreate subscribes to.
 * Arriving player data or changed bundles rebuild the bundle buttons, which ends in
 * UpdateUnlockState so that the new buttons get the same visibility as the fixed ones. The shop's
 * alert is refreshed by that rebuild, the VIP alert by claimed rewards and added VIP points.
 */
#include "Game/Modules/MainMenu/MainRightMenuView.h"

#include "Engine/Layout/Layouts.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceBundle.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/FeatureUnlock/FeatureGate.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/IAP/BundleButtonView.h"
#include "Game/Modules/IAP/PagePopupBundle.h"
#include "Game/Modules/IAP/PageShopIap.h"
#include "Game/Modules/IAP/PageVipLevel.h"
#include "Game/Modules/IAP/VipManager.h"
#include "Game/Modules/MainMenu/VerticalMenuItemView.h"

namespace Zorvala {

ZORVALA_COMPONENT(MainRightMenuView);

void MainRightMenuView::DeclareFields(Fields& fields) {
    fields.Required("shopButton", _shopButton);
    fields.Required("vipButton", _vipButton);
    fields.Required("popupBundlesButton", _popupBundlesButton);
}

void MainRightMenuView::OnCreate() {
    _shopButton->OnClick(this, &MainRightMenuView::ShopClicked);
    _vipButton->OnClick(this, &MainRightMenuView::VipClicked);

    AccountManager::Instance().PlayerDataRetrievedEvt.Add(this, &MainRightMenuView::OnPlayerDataRetrieved);
    BundleManager::Instance().BundlesUpdated.Add(this, &MainRightMenuView::InitPopupBundles);
    FeatureUnlockManager::Instance().FeatureUnlockedEvt.Add(this, &MainRightMenuView::UpdateUnlockState);
    ZorvalaResourceManager::Instance().ResourceAddedEvt.Add(this, &MainRightMenuView::OnResourceAdded);
    VipManager::Instance().VipLevelRewardClaimEvt.Add(this, &MainRightMenuView::CheckVipAlert);
}

void MainRightMenuView::OnPlayerDataRetrieved() {
    InitPopupBundles();
}

void MainRightMenuView::OnResourceAdded(const Ref<InstanceResource>& resource, int64_t) {
    // The cast gives null for a resource that is not an item, so the type is read only after that
    // test.
    const auto item = resource.As<InstanceItem>();
    if (item && item->ItemType() == ItemType::VipPoint) CheckVipAlert();
}

void MainRightMenuView::InitPopupBundles() {
    // The exchange empties the member first, so the list never holds buttons that are being
    // destroyed.
    for (const auto& button : std::exchange(_popupBundles, {})) button->GetNode()->Destroy();

    for (const auto& [group, bundles] : BundleManager::Instance().GetPopupBundles()) {
        const auto button = Clone(_popupBundlesButton, _popupBundlesButton->GetNode()->Parent());
        // The button shows the group's first bundle, so a group must not be empty; a click passes
        // on the whole group.
        button->GetComponent<BundleButtonView>()->SetData(bundles.front());
        button->OnClick(this, [this, bundles] { BundleClicked(bundles); });
        _popupBundles.push_back(button);
    }
    // This must follow the loop, because it sets the visibility of the buttons just cloned.
    UpdateUnlockState();
    _shopButton->ShowAlert(BundleManager::Instance().HasAlert());
}

void MainRightMenuView::UpdateUnlockState() {
    const bool isOpen = IsFeatureOpen(FeatureUnlockType::Shop);
    _shopButton->SetActive(isOpen);
    _vipButton->SetActive(isOpen);
    for (const auto& button : _popupBundles) button->SetActive(isOpen);
    // Numbering comes last because it records which entries are active.
    VerticalMenuItemView::NumberItems(*GetNode());
}

void MainRightMenuView::CheckVipAlert() {
    _vipButton->ShowAlert(VipManager::Instance().HasAlert());
}

void MainRightMenuView::ShopClicked() {
    PageManager::Instance().OpenPage<PageShopIap>(PageLayer::Dialogue);
}

void MainRightMenuView::VipClicked() {
    PageManager::Instance().OpenPage<PageVipLevel>(PageLayer::Dialogue);
}

void MainRightMenuView::BundleClicked(const BundleList& bundles) {
    PagePopupBundle::Open(bundles);
}

}  // namespace Zorvala
