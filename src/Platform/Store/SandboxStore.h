#pragma once

#include <functional>

#include "Platform/SandboxOutcome.h"
#include "Platform/Store/Store.h"

namespace Zorvala {

/// A store in which no money moves. Like a real one it keeps paid orders on disk until they are confirmed, and
/// hands over the open order instead of charging for the same product again.
class SandboxStore : public Store {
public:
    /// Shows the test sheet for a product and completes with the player's choice.
    using Presenter = std::function<Task<SandboxOutcome>(StoreProduct)>;

    /// Without a presenter every purchase fails.
    explicit SandboxStore(Presenter presenter = {});
    void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }

    Task<> Connect() override;
    void FetchProducts(std::vector<ProductDefinition> definitions) override;
    void FetchPurchases() override;
    std::optional<StoreProduct> GetProductById(const std::string& id) const override;
    void PurchaseProduct(const StoreProduct& product) override;
    void ConfirmPurchase(const StoreOrder& order) override;

private:
    Task<> AnswerProducts(std::vector<ProductDefinition> definitions);
    Task<> AnswerPurchases();
    Task<> AnswerPurchase(StoreProduct product);
    std::vector<StoreOrder> PendingOrders() const;
    void StorePendingOrders(const std::vector<StoreOrder>& orders);

    Presenter _presenter;
    std::vector<StoreProduct> _products;
    std::vector<StoreOrder> _confirmedOrders;
};

}  // namespace Zorvala
