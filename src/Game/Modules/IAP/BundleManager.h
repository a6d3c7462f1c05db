#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Game/Runtime/BaseManager.h"
#include "Schema/Wire/Envelopes.h"

namespace Zorvala {

class InstanceBundle;

using BundleList = std::vector<Ref<InstanceBundle>>;

/// The client's copy of the bundles on offer, in the order of their arrival, and the call that grants one.
class BundleManager : public BaseManager<BundleManager> {
public:
    using GrantResponse = GameUserResponse<std::vector<SRewardDisplay>>;

    /// Raised after a purchase, not by a snapshot.
    Event<> BundlesUpdated;

    void OnUpdate(const OrderedMap<std::string, SBundle>& bundles);
    void Clear() { _bundles.clear(); }

    BundleList GetAllBundles() const { return _bundles.Values(); }
    /// Ordered by bundle group.
    BundleList GetBundles(BundleType bundleType) const;
    /// The lobby's pop-up offers, by bundle group.
    OrderedMap<int, BundleList> GetPopupBundles() const;
    Ref<InstanceBundle> GetOutOfGoldBundle() const;
    Ref<InstanceBundle> GetOutOfRollBundle() const;
    /// Whether the shop has an ad-paid bundle whose ad can be watched now.
    bool HasAlert() const;

    /// Has the server grant a bundle, however it was paid, and presents the rewards. A failure shows nothing.
    /// `granted` runs as soon as the server has agreed, before the presentation.
    Task<GrantResponse> ApiBuyItem(Ref<InstanceBundle> bundle, Callback<> granted = {});

private:
    void AddBundle(const std::string& key, const SBundle& record);
    Ref<InstanceBundle> FirstOfGroup(int bundleGroup) const;

    OrderedMap<std::string, Ref<InstanceBundle>> _bundles;
};

}  // namespace Zorvala
