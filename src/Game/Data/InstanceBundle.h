#pragma once

#include "Game/Data/InstanceResource.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

class DBundle;
class DBundlePopupAsset;

/// One offer of the shop or its pop-ups. Making one that the tables do not know throws.
class InstanceBundle : public Object {
public:
    /// The shelf of a standard offer, and its place on it from 0.
    struct StandardData {
        Zorvala::ItemType ItemType = Zorvala::ItemType::None;
        int Slot = 0;
    };

    InstanceBundle(int group, int id, const SBundle& record);

    /// The end date stays as it was first given.
    void UpdateData(const SBundle& record) { _userData = record; }

    int BundleGroup() const;
    int BundleId() const;
    Zorvala::BundleType BundleType() const;
    bool ShowInLobby() const;
    std::string BundleName() const;
    std::string LogEventName() const;
    const ResourceList& Rewards() const { return _rewards; }
    int VipPoints() const;

    const ResourceList& ResourceCost() const { return _resourceCost; }
    std::string BundlePrice() const;
    std::string IAPId() const;
    bool IsIap() const { return !IAPId().empty(); }
    bool IsAds() const;
    std::string AdPlacementName() const;
    int PurchaseLimit() const;
    int PurchaseCount() const { return _userData.Total; }

    std::string BannerImage() const;
    std::string BackgroundImage() const;
    float BannerHeight() const;
    /// These four are empty for an offer without pop-up art.
    std::string BundleIcon() const;
    std::string BundleImage() const;
    std::string BundleButton1() const;
    std::string BundleButton2() const;

    std::optional<DateTime> EndTs() const { return _endTs; }
    std::optional<DateTime> NextResetTs() const { return _userData.ResetTs; }
    std::optional<DateTime> CoolDownTs() const { return _userData.CooldownTs; }
    bool Expired() const;
    bool AdsOnCoolDown() const;

    bool HasSData() const;
    /// The length of a chain offer; 0 for any other.
    int GetChainData() const;
    StandardData GetStandardData() const;

private:
    SBundle _userData;
    const DBundle* _gameData;
    const DBundlePopupAsset* _popupAssetData = nullptr;
    std::optional<DateTime> _endTs;
    ResourceList _rewards;
    ResourceList _resourceCost;
};

}  // namespace Zorvala
