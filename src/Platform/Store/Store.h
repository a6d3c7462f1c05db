#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Base/OrderedMap.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"

namespace Zorvala {

/// A consumable product as the game declares it.
struct ProductDefinition {
    std::string Id;
    /// The id under which each named store knows it.
    OrderedMap<std::string, std::string> StoreSpecificIds;
    /// For a store that has no listing of its own.
    std::string Title;
    std::string ListPrice;
};

/// A product as the store offers it.
struct StoreProduct {
    std::string Id;
    std::string Title;
    std::string LocalizedPriceString;
};

/// One purchase. A paid order stays pending, and is delivered again, until the game confirms it.
struct StoreOrder {
    std::string TransactionId;
    std::vector<std::string> ProductIds;
};

/// The in-app purchase service. Every request is answered through an event, on a later frame.
class Store : public Object {
public:
    Event<> StoreDisconnected;
    Event<const std::vector<StoreProduct>&> ProductsFetched;
    Event<> ProductsFetchFailed;
    /// Carries the confirmed orders.
    Event<const std::vector<StoreOrder>&> PurchasesFetched;
    Event<> PurchasesFetchFailed;
    Event<const StoreOrder&> PurchasePending;
    Event<const StoreOrder&> PurchaseFailed;

    /// Completes when the attempt has ended, well or not.
    virtual Task<> Connect() = 0;
    virtual void FetchProducts(std::vector<ProductDefinition> definitions) = 0;
    /// Also delivers every order that is still pending.
    virtual void FetchPurchases() = 0;
    virtual std::optional<StoreProduct> GetProductById(const std::string& id) const = 0;
    virtual void PurchaseProduct(const StoreProduct& product) = 0;
    virtual void ConfirmPurchase(const StoreOrder& order) = 0;
};

}  // namespace Zorvala
