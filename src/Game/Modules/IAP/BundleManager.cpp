/*
 * Keeps the player's bundles in step with the server's records and answers questions about them.
 * OnUpdate refreshes known bundles in place, hands new keys to AddBundle and drops what has
 * expired, while the queries select by type or group. ApiBuyItem carries a purchase from the
 * server call through to the reward page.
 */
#include "Game/Modules/IAP/BundleManager.h"

#include "Base/Text.h"
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceBundle.h"
#include "Game/MainAppLog.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DBundle.h"

namespace Zorvala {
namespace {

constexpr int kOutOfGoldGroup = 301;
constexpr int kOutOfRollGroup = 302;

bool IsShopBundle(BundleType type) {
    using enum BundleType;
    return type == Standard || type == Daily || type == Weekly || type == Monthly;
}

bool IsPopupBundle(BundleType type) {
    using enum BundleType;
    return type == Popup || type == Chain || type == NewAccount;
}

}  // namespace

void BundleManager::OnUpdate(const OrderedMap<std::string, SBundle>& bundles) {
    for (const auto& [key, record] : bundles) {
        // A known bundle keeps its object, so those who hold the Ref see the new data. Bundles
        // whose key is absent from the update stay as they are.
        if (const auto known = _bundles.GetOr(key)) {
            known->UpdateData(record);
            if (known->Expired()) _bundles.erase(key);
        } else {
            AddBundle(key, record);
        }
    }
}

void BundleManager::AddBundle(const std::string& key, const SBundle& record) {
    const std::vector<std::string> parts = Split(key, ':');
    const auto group = ParseInt(parts.front());
    const auto id = ParseInt(parts.back());
    // A key reads group:id, so "301:7" is bundle 7 of group 301. The count matters even when both
    // numbers parse: "301" alone would serve as its own id, and "301:7:2" would pass as bundle 2.
    if (parts.size() != 2 || !group || !id || !DBundle::GetEntityByKeyBundlePK(*group, *id)) {
        return MainAppLog::LogError("Bundle Manager", "Invalid string " + key);
    }
    const auto bundle = MakeRef<InstanceBundle>(*group, *id, record);
    if (!bundle->Expired()) _bundles[key] = bundle;
}

BundleList BundleManager::GetBundles(BundleType bundleType) const {
    BundleList bundles = GetAllBundles();
    std::erase_if(bundles, [bundleType](const auto& bundle) { return bundle->BundleType() != bundleType; });
    // The stable sort keeps bundles of the same group in the order in which GetAllBundles gave
    // them.
    std::ranges::stable_sort(bundles, {}, [](const auto& bundle) { return bundle->BundleGroup(); });
    return bundles;
}

OrderedMap<int, BundleList> BundleManager::GetPopupBundles() const {
    OrderedMap<int, BundleList> groups;
    for (const auto& [key, bundle] : _bundles) {
        if (bundle->ShowInLobby() && IsPopupBundle(bundle->BundleType()))
            groups[bundle->BundleGroup()].push_back(bundle);
    }
    return groups;
}

Ref<InstanceBundle> BundleManager::GetOutOfGoldBundle() const {
    return FirstOfGroup(kOutOfGoldGroup);
}

Ref<InstanceBundle> BundleManager::GetOutOfRollBundle() const {
    return FirstOfGroup(kOutOfRollGroup);
}

Ref<InstanceBundle> BundleManager::FirstOfGroup(int bundleGroup) const {
    for (const auto& [key, bundle] : _bundles) {
        // The first match in map order wins, and a group without bundles gives null, which callers
        // have to expect.
        if (bundle->BundleGroup() == bundleGroup) return bundle;
    }
    return nullptr;
}

bool BundleManager::HasAlert() const {
    return std::ranges::any_of(GetAllBundles(), [](const auto& bundle) {
        // Only shop bundles count, so a pop-up bundle with an ad ready raises no alert.
        return IsShopBundle(bundle->BundleType()) && bundle->IsAds() && !bundle->AdsOnCoolDown();
    });
}

Task<BundleManager::GrantResponse> BundleManager::ApiBuyItem(Ref<InstanceBundle> bundle, Callback<> granted) {
    TopMenuPause pause = TopMenuPause::Take();
    ScopeGuard blocker = BlockInput();
    auto answer = co_await APIManager::Instance().DoServerCall(
        [bundle](APIManager& api) { return api.PurchaseBundleAsync(bundle->BundleGroup(), bundle->BundleId()); });
    // Input is freed before the reward page opens; held any longer, the block would last while
    // that page is awaited.
    blocker.Release();
    if (!answer.IsOk()) co_return answer;

    // Reached only after a successful purchase. The caller's callback runs before the rewards are
    // shown, and BundlesUpdated follows once that await is over.
    granted();
    co_await PageManager::Instance().ShowCollectResourcesAsync(
        {.Resources = RewardDisplay::FromRecords(*answer.Value), .TopMenuUpdatePauseId = pause.HandOver()});
    BundlesUpdated();
    co_return answer;
}

}  // namespace Zorvala
