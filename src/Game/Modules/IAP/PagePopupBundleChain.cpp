/*
 * Lays out a chain of packs so that only the first one still to be bought can be clicked. Init
 * starts from the whole list on each call, so once a pack is used up the rest move forward and the
 * next one takes the open place. The list must not be empty.
 */
#include "Game/Modules/IAP/PagePopupBundleChain.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Modules/IAP/PageShopIapItem.h"
#include "Game/Modules/Shop/ShopText.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePopupBundleChain);

void PagePopupBundleChain::DeclareFields(Fields& fields) {
    fields.Required("bundleImage", _bundleImage);
    fields.Required("txtExpire", _txtExpire);
    fields.Required("expireHolder", _expireHolder);
    fields.Required("txtDesc", _txtDesc);
    fields.Required("completedNote", _completedNote);
    fields.Required("items", _items);
}

void PagePopupBundleChain::Init(const BundleList& bundles) {
    const Ref<InstanceBundle>& first = bundles.front();
    _bundleImage->SetAddressableImage(first->BundleImage()).Forget();
    _txtExpire->SetText(TimeLeftText(first->EndTs()));
    _expireHolder->SetActive(first->EndTs().has_value());
    _txtDesc->SetText("Unlock each pack to reveal more!");

    BundleList packs = bundles;
    std::erase_if(packs, [](const auto& pack) { return pack->PurchaseCount() >= pack->PurchaseLimit(); });
    _completedNote->SetActive(packs.empty());
    // With packs A, B and C and A used up, B gets item 0 and C item 1, and the items after them
    // are hidden.
    for (size_t i = 0; i < _items.size(); ++i) {
        const Ref<PageShopIapItem>& item = _items[i];
        item->SetActive(i < packs.size());
        if (i >= packs.size()) continue;

        item->Init(packs[i]);
        item->ChainButtonImage->SetAddressableImage(i % 2 == 0 ? packs[i]->BundleButton1() : packs[i]->BundleButton2())
            .Forget();
        // This has to follow Init, which enables the button again.
        item->SetDisabled(i != 0);
    }
}

}  // namespace Zorvala
