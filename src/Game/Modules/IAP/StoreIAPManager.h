#pragma once

#include <deque>
#include <map>
#include <set>

#include "Game/Runtime/BaseManager.h"
#include "Platform/Store/Store.h"
#include "Schema/Wire/Envelopes.h"

namespace Zorvala {

class InstanceBundle;

/// Carries a store purchase through: payment, then the server's grant, then the confirmation to the store.
/// An order is confirmed only once it is granted, so one that is cut short is granted when it is delivered again.
class StoreIAPManager : public BaseManager<StoreIAPManager> {
public:
    /// Declares the store-paid bundles to the store. Later calls end at once.
    Task<> InitIAPAsync();
    /// Ok only when the bundle was paid for and granted; otherwise Failure, with the cause as the message.
    Task<ReasonResponse<>> MakeIAPPurchase(Ref<InstanceBundle> iapBundle);
    std::optional<StoreProduct> GetIAPProduct(const std::string& iapId) const;
    void ShowPurchaseError();

private:
    enum class PurchaseState { Purchased, PurchaseFailed };
    struct PurchaseOutcome {
        PurchaseState State;
        StoreOrder Order;
    };
    using Waiter = std::shared_ptr<std::optional<PurchaseOutcome>>;

    void SubscribeToStore();
    Task<> FetchCatalogue();
    Task<PurchaseOutcome> AwaitPayment(StoreProduct product);
    /// Tells whether somebody was waiting for that product.
    bool AnswerWaiter(const std::string& productId, PurchaseOutcome outcome);
    Task<bool> GrantAndConfirm(Ref<InstanceBundle> bundle, StoreOrder order);
    void RestorePurchase(const std::string& productId, const StoreOrder& order);
    ReasonResponse<> FailPurchase(const std::string& logLine, std::string message);

    void OnStoreDisconnected();
    void OnProductsFetched(const std::vector<StoreProduct>& products);
    void OnProductsFetchFailed();
    void OnPurchasesFetched(const std::vector<StoreOrder>& confirmedOrders);
    void ConfirmOldOrder(const StoreOrder& order);
    void OnPurchasesFetchFailed();
    void OnPurchasePending(const StoreOrder& order);
    void OnPurchaseFailed(const StoreOrder& order);

    bool _initiated = false;
    bool _isInitiating = false;
    std::map<std::string, std::deque<Waiter>> _pending;
    /// The transactions whose grant is under way or done, so that a second delivery grants nothing.
    std::set<std::string> _grantedOrders;
};

}  // namespace Zorvala
