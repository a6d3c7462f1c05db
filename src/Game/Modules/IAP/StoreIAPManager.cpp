/*
 * Sells bundles through the platform store and has the server grant them. InitIAPAsync builds the
 * catalogue from the bundles on offer, so these must have arrived before it runs. MakeIAPPurchase
 * parks a waiter in _pending, and the store's events answer it; a paid order that finds no waiter
 * goes to RestorePurchase instead. Both paths end in GrantAndConfirm, which confirms an order to
 * the store only once the server has granted it.
 */
#include "Game/Modules/IAP/StoreIAPManager.h"

#include "Base/Format.h"
#include "Engine/Core/World.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceBundle.h"
#include "Game/MainAppDialogues.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Analytics/AnalyticsManager.h"
#include "Game/Modules/IAP/BundleManager.h"
#include "Game/Util/BoundedWait.h"

namespace Zorvala {
namespace {

// Both limits end only the waiting; an answer that comes later still reaches the event handlers.
constexpr float kStartSeconds = 15;
constexpr float kPaymentSeconds = 180;

std::vector<ProductDefinition> Catalogue() {
    std::vector<ProductDefinition> products;
    for (const auto& bundle : BundleManager::Instance().GetAllBundles()) {
        if (!bundle->IsIap()) continue;
        const std::string id = bundle->IAPId();
        products.push_back(
            {id, {{"GooglePlay", id}, {"MacAppStore", id}}, bundle->BundleName(), bundle->BundlePrice()});
    }
    return products;
}

}  // namespace

// Only the first call starts the store; a later one returns at once, even while the first is still
// waiting.
Task<> StoreIAPManager::InitIAPAsync() {
    if (_initiated) co_return;
    _initiated = true;
    const ScopeGuard starting = RaiseFlag(_isInitiating);

    // The handlers are in place before the fetch, so that no answer is missed.
    SubscribeToStore();
    // Not awaited, because the wait below sets the time limit; OnProductsFetched or
    // OnProductsFetchFailed ends that wait early by clearing _isInitiating.
    FetchCatalogue().Forget();
    if (!co_await WaitAtMost(kStartSeconds, [this] { return !_isInitiating; })) {
        MainAppLog::LogWarning("The store did not answer in time");
    }
}

void StoreIAPManager::SubscribeToStore() {
    Store& store = World::Get<Store>();
    store.StoreDisconnected.Add(this, &StoreIAPManager::OnStoreDisconnected);
    store.ProductsFetched.Add(this, &StoreIAPManager::OnProductsFetched);
    store.ProductsFetchFailed.Add(this, &StoreIAPManager::OnProductsFetchFailed);
    store.PurchasesFetched.Add(this, &StoreIAPManager::OnPurchasesFetched);
    store.PurchasesFetchFailed.Add(this, &StoreIAPManager::OnPurchasesFetchFailed);
    store.PurchasePending.Add(this, &StoreIAPManager::OnPurchasePending);
    store.PurchaseFailed.Add(this, &StoreIAPManager::OnPurchaseFailed);
}

Task<> StoreIAPManager::FetchCatalogue() {
    const std::vector<ProductDefinition> catalogue = Catalogue();
    co_await World::Get<Store>().Connect();
    World::Get<Store>().FetchProducts(catalogue);
}

// Gives nothing before InitIAPAsync has been called, so callers need a fallback.
std::optional<StoreProduct> StoreIAPManager::GetIAPProduct(const std::string& iapId) const {
    return _initiated ? World::Get<Store>().GetProductById(iapId) : std::nullopt;
}

// Ok means paid and granted. Each failure but the first also shows the player the error dialogue.
Task<ReasonResponse<>> StoreIAPManager::MakeIAPPurchase(Ref<InstanceBundle> iapBundle) {
    if (!iapBundle->IsIap()) {
        MainAppLog::Log("Not an IAP bundle");
        co_return {ReasonCode::Failure, "Not an IAP bundle"};
    }
    const std::string id = iapBundle->IAPId();
    MainAppLog::Log("MakeIAPPurchase " + id);
    if (!_initiated) co_return FailPurchase("Billing server is not initiated", "Billing server is not initiated");
    if (_isInitiating) co_return FailPurchase("Billing server is initiating", "Billing server is not ready yet");
    const std::optional<StoreProduct> product = GetIAPProduct(id);
    if (!product) co_return FailPurchase("Unable to find product " + id, "Unable to find product");

    const PurchaseOutcome payment = co_await AwaitPayment(*product);
    if (payment.State == PurchaseState::PurchaseFailed)
        co_return FailPurchase("Purchase failed: " + id, "Purchase failed");

    AnalyticsManager::LogIAPPurchase(*product, payment.Order, false);
    // If the grant fails the order stays unconfirmed, so a later delivery of it by the store can
    // still be granted through RestorePurchase.
    if (!co_await GrantAndConfirm(iapBundle, payment.Order)) {
        co_return FailPurchase("Purchase not granted yet: " + id, "Purchase failed");
    }
    MainAppLog::Log("Purchase Success: " + id);
    co_return {ReasonCode::Ok};
}

Task<StoreIAPManager::PurchaseOutcome> StoreIAPManager::AwaitPayment(StoreProduct product) {
    const Waiter waiter = std::make_shared<std::optional<PurchaseOutcome>>();
    // Queued before the purchase starts, so that an answer given at once still finds it.
    _pending[product.Id].push_back(waiter);
    const ScopeGuard blocker = BlockInput();
    const PageHandle notice = MainAppDialogues::ShowGenericDialogue(
        "Processing Purchase", "Your purchase is currently being processed. Please wait and do not close the app.");

    World::Get<Store>().PurchaseProduct(product);
    const bool answered = co_await WaitAtMost(kPaymentSeconds, [waiter] { return waiter->has_value(); });
    PageManager::Instance().ClosePage(notice);
    if (answered) co_return **waiter;

    // Should the payment still go through, it arrives as a restored purchase.
    std::erase(_pending[product.Id], waiter);
    co_return {PurchaseState::PurchaseFailed};
}

// Answers go to the oldest waiter for the product. False means nobody was waiting, which
// OnPurchasePending takes as the sign of a restored purchase.
bool StoreIAPManager::AnswerWaiter(const std::string& productId, PurchaseOutcome outcome) {
    std::deque<Waiter>& queue = _pending[productId];
    if (queue.empty()) return false;
    *queue.front() = std::move(outcome);
    queue.pop_front();
    return true;
}

Task<bool> StoreIAPManager::GrantAndConfirm(Ref<InstanceBundle> bundle, StoreOrder order) {
    // The id is recorded before the first wait, so the same order arriving again during the grant
    // is turned away.
    if (!_grantedOrders.insert(order.TransactionId).second) co_return false;

    bool granted = false;
    // ApiBuyItem runs this when the server agrees, before the rewards are shown, so a presentation
    // that breaks off still counts as granted. It holds references to this coroutine's locals,
    // which live on because the call is awaited.
    const auto confirm = [&] {
        granted = true;
        MainAppLog::Log("CONFIRM PURCHASE");
        World::Get<Store>().ConfirmPurchase(order);
        AnalyticsManager::LogIAPPurchaseRewarded(bundle->LogEventName());
    };
    try {
        co_await BundleManager::Instance().ApiBuyItem(bundle, confirm);
    } catch (const Cancelled&) {
        // A change of scene has cut the presentation of the rewards short.
    } catch (const std::exception& error) {
        MainAppLog::LogError(std::string("Granting a purchase: ") + error.what());
    }
    // A failed grant gives the id back; otherwise a retry of the order would be refused above.
    if (!granted) _grantedOrders.erase(order.TransactionId);
    co_return granted;
}

void StoreIAPManager::RestorePurchase(const std::string& productId, const StoreOrder& order) {
    const BundleList bundles = BundleManager::Instance().GetAllBundles();
    // An order whose product is not among the current bundles is only logged and stays
    // unconfirmed.
    const auto bundle = std::ranges::find(bundles, productId, [](const auto& each) { return each->IAPId(); });
    if (bundle == bundles.end())
        return MainAppLog::LogWarning("No bundle is on offer for the open order of " + productId);

    // The product is needed for analytics only; the grant goes ahead without it.
    if (const auto product = GetIAPProduct(productId)) AnalyticsManager::LogIAPPurchase(*product, order, true);
    GrantAndConfirm(*bundle, order).Forget();
}

// The first text goes to the log and the second to the caller; the player gets one fixed dialogue
// in each case.
ReasonResponse<> StoreIAPManager::FailPurchase(const std::string& logLine, std::string message) {
    MainAppLog::Log(logLine);
    ShowPurchaseError();
    return {ReasonCode::Failure, std::move(message)};
}

void StoreIAPManager::ShowPurchaseError() {
    MainAppDialogues::ShowGenericDialogue(
        "Purchase Failed",
        "Your purchase could not be completed. Please try again or check your connection and payment method.", "Close");
}

void StoreIAPManager::OnStoreDisconnected() {
    MainAppLog::Log("OnStoreDisconnected");
}

void StoreIAPManager::OnProductsFetched(const std::vector<StoreProduct>& products) {
    MainAppLog::Log(Format("OnProductsFetched: {0}", products.size()));
    World::Get<Store>().FetchPurchases();
    _isInitiating = false;
}

void StoreIAPManager::OnProductsFetchFailed() {
    MainAppLog::Log("OnProductsFetchFailed");
    // Clearing the flag on failure too lets InitIAPAsync finish at once instead of waiting out its
    // limit.
    _isInitiating = false;
}

void StoreIAPManager::OnPurchasesFetched(const std::vector<StoreOrder>& confirmedOrders) {
    MainAppLog::Log(Format("OnPurchasesFetched: {0} confirmed orders", confirmedOrders.size()));
    // Confirmed orders are only logged; restored purchases come through OnPurchasePending.
    for (const StoreOrder& order : confirmedOrders) ConfirmOldOrder(order);
}

void StoreIAPManager::ConfirmOldOrder(const StoreOrder& order) {
    for (const std::string& id : order.ProductIds) MainAppLog::Log("ConfirmOldOrder: " + id);
}

void StoreIAPManager::OnPurchasesFetchFailed() {
    MainAppLog::Log("OnPurchasesFetchFailed");
}

void StoreIAPManager::OnPurchasePending(const StoreOrder& order) {
    MainAppLog::Log("OnPurchasePending");
    for (const std::string& id : order.ProductIds) {
        MainAppLog::Log("OnPurchasePending: " + id);
        if (AnswerWaiter(id, {PurchaseState::Purchased, order})) continue;
        MainAppLog::Log("OnPurchasePending: No pending queue for " + id + ", confirming as restored purchase");
        RestorePurchase(id, order);
    }
}

void StoreIAPManager::OnPurchaseFailed(const StoreOrder& order) {
    MainAppLog::Log("OnPurchaseFailed");
    for (const std::string& id : order.ProductIds) {
        MainAppLog::Log("OnPurchaseFailed: " + id);
        // Without a waiter, as after a purchase has timed out, the failure is only logged.
        AnswerWaiter(id, {PurchaseState::PurchaseFailed, order});
    }
}

}  // namespace Zorvala
