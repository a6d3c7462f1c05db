/*
 * Joins one offer's table row, its optional pop-up art and the player's record from the server.
 * The constructor looks up the rows and parses rewards and cost once, and later reads go through
 * the stored pointers and lists. UpdateData replaces only the record, which carries the purchase
 * count, the reset time and the cool-down. Expiry and cool-down are measured against the server's
 * clock, and the SData text is read according to the bundle type.
 */
#include "Game/Data/InstanceBundle.h"

#include "Base/Text.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/RequireRow.h"
#include "Game/Server/DateTimeManager.h"
#include "Schema/Tables/DBundle.h"
#include "Schema/Tables/DBundlePopupAsset.h"

namespace Zorvala {

// The initialisers run in the order of the member declarations, so _gameData must stay declared
// before _rewards and _resourceCost, which are parsed from it.
InstanceBundle::InstanceBundle(int group, int id, const SBundle& record)
    : _userData(record),
      _gameData(RequireRow(DBundle::GetEntityByKeyBundlePK(group, id), "Bundle", id)),
      _endTs(record.SEndDate),
      _rewards(InstanceResourceFactory::ParseResources(_gameData->RRewards())),
      _resourceCost(InstanceResourceFactory::ParseResources(_gameData->RCost())) {
    // An asset id of 0 means no pop-up art. The pointer then stays null, which the four pop-up
    // image getters turn into empty strings.
    if (const int assetId = _gameData->IPopupBundleAssetId(); assetId != 0) {
        _popupAssetData = DBundlePopupAsset::GetEntityByKeyBundlePopupAssetId(assetId);
    }
}

int InstanceBundle::BundleGroup() const {
    return _gameData->IBundleGroup();
}

int InstanceBundle::BundleId() const {
    return _gameData->IBundleId();
}

BundleType InstanceBundle::BundleType() const {
    return _gameData->IBundleType();
}

bool InstanceBundle::ShowInLobby() const {
    return _gameData->ShowInLobby();
}

std::string InstanceBundle::BundleName() const {
    return _gameData->name();
}

std::string InstanceBundle::LogEventName() const {
    return _gameData->SLogEventName();
}

int InstanceBundle::VipPoints() const {
    return _gameData->IVipPoint();
}

std::string InstanceBundle::BundlePrice() const {
    return _gameData->SPrice();
}

std::string InstanceBundle::IAPId() const {
    return _gameData->SIAPId();
}

bool InstanceBundle::IsAds() const {
    return _gameData->BIsAds();
}

std::string InstanceBundle::AdPlacementName() const {
    return _gameData->SRewardedAdPlacement();
}

int InstanceBundle::PurchaseLimit() const {
    return _gameData->IPurchaseLimit();
}

std::string InstanceBundle::BannerImage() const {
    return _gameData->GetSBannerAssetAddress();
}

std::string InstanceBundle::BackgroundImage() const {
    return _gameData->GetSBackgroundAssetAddress();
}

float InstanceBundle::BannerHeight() const {
    return _gameData->FBannerHeight();
}

std::string InstanceBundle::BundleIcon() const {
    return _popupAssetData ? _popupAssetData->GetSIconAssetAddress() : "";
}

std::string InstanceBundle::BundleImage() const {
    return _popupAssetData ? _popupAssetData->GetSPopupImageAssetAddress() : "";
}

std::string InstanceBundle::BundleButton1() const {
    return _popupAssetData ? _popupAssetData->GetSButtonSprite1AssetAddress() : "";
}

std::string InstanceBundle::BundleButton2() const {
    return _popupAssetData ? _popupAssetData->GetSButtonSprite2AssetAddress() : "";
}

bool InstanceBundle::Expired() const {
    // An offer without an end date does not expire, and one with a date is still valid at that
    // exact moment.
    return _endTs && DateTimeManager::Instance().GetServerTimestamp() > *_endTs;
}

bool InstanceBundle::AdsOnCoolDown() const {
    // Read from the current record, so an update can start or end the cool-down. At the exact
    // cool-down time the ad is available again.
    return CoolDownTs() && *CoolDownTs() > DateTimeManager::Instance().GetServerTimestamp();
}

bool InstanceBundle::HasSData() const {
    return !_gameData->SData().empty();
}

int InstanceBundle::GetChainData() const {
    // Text that is not a number gives 0, the same answer as for an offer that is no chain.
    return BundleType() == BundleType::Chain ? ParseInt(_gameData->SData()).value_or(0) : 0;
}

InstanceBundle::StandardData InstanceBundle::GetStandardData() const {
    const auto parts = Split(_gameData->SData(), '_');
    // The default result has item type None and slot 0. Slot 0 is also a real place, so a caller
    // must test the item type to tell them apart.
    if (BundleType() != BundleType::Standard || parts.size() != 2) return {};

    const int itemType = ParseInt(parts[0]).value_or(0);
    const int place = ParseInt(parts[1]).value_or(0);
    // A part that is no number was read as 0 and is turned down here. Places count from 1 in the
    // text and from 0 in the result: "2_3" gives item type 2 and slot 2.
    if (itemType <= 0 || place <= 0) return {};
    return {static_cast<ItemType>(itemType), place - 1};
}

}  // namespace Zorvala
