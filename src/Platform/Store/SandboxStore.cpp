/*
 * Plays the part of a store: fetches and purchases start a coroutine that waits a frame and then
 * raises the matching event. An approved order is stored in SealedPrefs before PurchasePending is
 * raised, and stays there until ConfirmPurchase moves it to _confirmedOrders, which is held in
 * memory only. Until then, buying the same product again brings back the open order.
 */
#include "Platform/Store/SandboxStore.h"

#include <nlohmann/json.hpp>

#include "Base/Crypto.h"
#include "Engine/Core/Wait.h"
#include "Engine/Core/World.h"
#include "Platform/Prefs/Prefs.h"

namespace Zorvala {

// The field names become the JSON keys, so renaming a field makes orders already on disk
// unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoreOrder, TransactionId, ProductIds)

namespace {

constexpr const char* kPendingOrdersKey = "SandboxStore.PendingOrders";
constexpr size_t kTransactionIdBytes = 8;

}  // namespace

SandboxStore::SandboxStore(Presenter presenter) : _presenter(std::move(presenter)) {}

Task<> SandboxStore::Connect() {
    co_await NextFrame();
}

void SandboxStore::FetchProducts(std::vector<ProductDefinition> definitions) {
    AnswerProducts(std::move(definitions)).Forget();
}

Task<> SandboxStore::AnswerProducts(std::vector<ProductDefinition> definitions) {
    co_await NextFrame();
    _products.clear();
    for (const auto& each : definitions) _products.push_back({each.Id, each.Title, each.ListPrice});
    ProductsFetched(_products);
}

void SandboxStore::FetchPurchases() {
    AnswerPurchases().Forget();
}

Task<> SandboxStore::AnswerPurchases() {
    co_await NextFrame();
    PurchasesFetched(_confirmedOrders);
    // PendingOrders returns a list of its own, so a listener may confirm an order from within the
    // event without disturbing this loop.
    for (const StoreOrder& order : PendingOrders()) PurchasePending(order);
}

std::optional<StoreProduct> SandboxStore::GetProductById(const std::string& id) const {
    const auto product = std::ranges::find(_products, id, &StoreProduct::Id);
    return product == _products.end() ? std::nullopt : std::optional(*product);
}

void SandboxStore::PurchaseProduct(const StoreProduct& product) {
    AnswerPurchase(product).Forget();
}

// Takes the product by value, because the caller's reference may be gone when the coroutine
// resumes.
Task<> SandboxStore::AnswerPurchase(StoreProduct product) {
    co_await NextFrame();
    const StoreOrder order{Crypto::RandomToken(kTransactionIdBytes), {product.Id}};
    for (const StoreOrder& open : PendingOrders()) {
        if (open.ProductIds == order.ProductIds) co_return PurchasePending(open);
    }

    if (!_presenter || co_await _presenter(product) != SandboxOutcome::Succeed) co_return PurchaseFailed(order);

    // Read afresh, since orders may have been confirmed while the sheet was open.
    std::vector<StoreOrder> pending = PendingOrders();
    pending.push_back(order);
    StorePendingOrders(pending);
    PurchasePending(order);
}

void SandboxStore::ConfirmPurchase(const StoreOrder& order) {
    std::vector<StoreOrder> pending = PendingOrders();
    const auto isOrder = [&](const StoreOrder& each) { return each.TransactionId == order.TransactionId; };
    // An order that is unknown or already confirmed ends here, so confirming twice records it
    // once.
    if (std::erase_if(pending, isOrder) == 0) return;
    StorePendingOrders(pending);
    _confirmedOrders.push_back(order);
}

std::vector<StoreOrder> SandboxStore::PendingOrders() const {
    return nlohmann::json::parse(World::Get<SealedPrefs>().GetString(kPendingOrdersKey, "[]"));
}

void SandboxStore::StorePendingOrders(const std::vector<StoreOrder>& orders) {
    World::Get<SealedPrefs>().SetString(kPendingOrdersKey, nlohmann::json(orders).dump());
}

}  // namespace Zorvala
