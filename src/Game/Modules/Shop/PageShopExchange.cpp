/*
 * Fills the slots of the exchange shop and takes a purchase from the click to the reward.
 * RefreshUi gives the first views to the items on offer and the next ones to locked slots, which
 * name a machine found by SlotOwners. A click runs through BuyItem to DoBuyItem, which waits for
 * the server, redraws the slots and leaves the drop and the reward to HandOverAsync.
 */
#include "Game/Modules/Shop/PageShopExchange.h"

#include <algorithm>
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/InstanceItemView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Shop/ShopExchangeAnimation.h"
#include "Game/Modules/Shop/ShopExchangeItemView.h"
#include "Game/Modules/Shop/ShopExchangeManager.h"
#include "Game/Modules/Shop/ShopText.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DGeneratorGroup.h"
#include "Schema/Tables/DShop.h"

namespace Zorvala {

namespace {

/// For each slot, the machine of the smallest shop that has it.
std::vector<int> SlotOwners() {
    // A shop's number of slots is the number of its generator's boxes. A shop without a generator
    // group is left out.
    OrderedMap<int, size_t> slotCounts;
    for (const DShop* shop : DShop::All()) {
        if (const auto* generator = DGeneratorGroup::GetEntityByKeyGeneratorId(shop->IGeneratorId()))
            slotCounts[shop->IShopId()] = generator->CGeneratorBoxIds().size();
    }
    std::vector<std::pair<int, size_t>> shops(slotCounts.begin(), slotCounts.end());
    // Smallest shop first; the stable sort keeps the map's order among shops of equal size.
    std::ranges::stable_sort(shops, {}, &std::pair<int, size_t>::second);

    std::vector<int> owners;
    // The resize fills just the slots that are added. Shops with 3, 5 and 6 slots at machines 1, 4
    // and 8 give 1, 1, 1, 4, 4, 8. This relies on the ascending order, since a smaller count after
    // a larger one would cut owners off again.
    for (const auto& [shopId, count] : shops) owners.resize(count, DShop::GetEntityByKeyShopPK(shopId)->IGachaponId());
    return owners;
}

}  // namespace

ZORVALA_COMPONENT(PageShopExchange);

void PageShopExchange::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("shopItemViews", _shopItemViews);
    fields.Required("txtRefreshTitle", _txtRefreshTitle);
    fields.Required("txtRefresh", _txtRefresh);
    fields.Required("shopExchangeToken", _shopExchangeToken);
    fields.Required("animation", _animation);
    fields.Optional("testAnimation", _testAnimation);
}

void PageShopExchange::OnCreate() {
    _closeButton->OnClick(this, &PageShopExchange::ClosePage);
    _txtRefreshTitle->SetText("Refreshes in:");
    // Subscribed here and not in RefreshUi, which runs again on the same views after a purchase.
    for (const auto& view : _shopItemViews) view->BuyClickedEvt.Add(this, &PageShopExchange::OnBuyClickedEvt);
    _shopExchangeToken->Init(&ZorvalaResourceManager::Instance());
    RefreshUi();
}

void PageShopExchange::RefreshTimer() {
    _txtRefresh->SetText(TimeLeftText(ShopExchangeManager::Instance().NextResetTs()));
}

void PageShopExchange::RefreshUi() {
    RefreshTimer();
    const std::vector<int> owners = SlotOwners();
    auto items = ShopExchangeManager::Instance().ShopItemInstances();
    // Places the items by id, so that their slots do not depend on the order in which the manager
    // lists them.
    std::ranges::stable_sort(items, {}, [](const auto& item) { return item->ShopItemId(); });

    // With six views, three items and five owners, views 0 to 2 show items, 3 and 4 show locks,
    // and view 5 is left as it is.
    for (int i = 0; i < std::ssize(_shopItemViews); ++i) {
        if (i < std::ssize(items)) {
            _shopItemViews[i]->SetUi(items[i], i);
        } else if (i < std::ssize(owners)) {
            _shopItemViews[i]->SetLock(i, owners[i]);
        }
    }
}

void PageShopExchange::OnBuyClickedEvt(const Ref<ShopExchangeItemView>& view) {
    BuyItem(view->Index, view);
}

void PageShopExchange::BuyItem(int index, const Ref<ShopExchangeItemView>& shopExchangeItem) {
    if (_testAnimation) {
        // This path skips both the check of the player's resources and the server call.
        HandOverAsync(index, shopExchangeItem->ShopItem).Forget();
    } else if (ZorvalaResourceManager::Instance().HasSufficientResource(shopExchangeItem->ShopItem->Cost())) {
        DoBuyItem(index, shopExchangeItem).Forget();
    } else {
        ShowNotEnoughResource();
    }
}

Task<> PageShopExchange::DoBuyItem(int index, Ref<ShopExchangeItemView> shopExchangeItem) {
    // Taken before the wait, because RefreshUi below may put another item into the same view.
    const Ref<InstanceShopExchangeItem> item = shopExchangeItem->ShopItem;
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [uid = item->SShopItem().Uid](APIManager& api) { return api.PurchaseShopItemAsync(uid); }, "DoBuyItem");
    // The page can be destroyed while the call runs, so its views may be used only after this
    // check.
    if (!answer.IsOk() || IsDestroyed()) co_return;

    RefreshUi();
    // Only a pet gives a page to wait for; other rewards have been shown by the time the null
    // handle comes back.
    if (const PageHandle pet = co_await HandOverAsync(index, item)) co_await PageManager::WaitUntilPageIsRemoved(pet);
}

Task<PageHandle> PageShopExchange::HandOverAsync(int index, Ref<InstanceShopExchangeItem> item) {
    ScopeGuard blocker = BlockInput();
    co_await _animation->DoAnimationAsync(_shopItemViews.at(index)->ImgShopItem()->Image());
    // Input is blocked for the drop alone. Without this release the guard would last until the end
    // of the method, and the player could not tap the rewards away.
    blocker.Release();

    const ResourceList rewards = item->Reward();
    if (rewards.empty() || IsDestroyed()) co_return nullptr;
    PageManager& pages = PageManager::Instance();
    // The first reward decides. A pet gets its own page, whose handle goes back to the caller
    // while it is still open; otherwise all the rewards are shown together and waited for here.
    if (const auto pet = rewards.front().As<InstancePet>())
        co_return pages.OpenPage<PageCollectPet>({.Pet = pet, .AutoClose = true}, PageLayer::Overlay);
    co_await pages.ShowCollectResourcesAsync({.Resources = RewardDisplay::FromResources(rewards)});
    co_return nullptr;
}

}  // namespace Zorvala
