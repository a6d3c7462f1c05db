/*
 * Shows rewarded ads and reports whether they were watched. Mini game calls find a placement name
 * in the ads table and end in PlayAds, which also records analytics. Bundle purchases call Show
 * directly, then report the ad and ask the server for the bundle. Input is blocked separately
 * during the ad and during the report, not across the whole purchase.
 */
#include "Game/Modules/IAP/ZorvalaAdsManager.h"

#include "Base/Format.h"
#include "Game/AppConfig/AppConfig.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceBundle.h"
#include "Game/Data/InstanceMiniGame.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceRewardedAd.h"
#include "Game/Data/RequireRow.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Analytics/AnalyticsManager.h"
#include "Game/Modules/IAP/BundleManager.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DAds.h"

namespace Zorvala {

Task<bool> ZorvalaAdsManager::PlayAds(std::string placementName) {
    const auto ad = MakeRef<InstanceRewardedAd>();
    // Analytics run only after a watched ad, and they read the ad info from this same object,
    // which is why it is created here and not inside Show.
    if (!co_await Show(ad, placementName)) co_return false;

    AnalyticsManager::LogAds(ad->AdInfo());
    AnalyticsManager::Instance().IncreaseRewardedAdViewCount();
    co_return true;
}

Task<bool> ZorvalaAdsManager::PlayMiniGameAds(Ref<InstanceMiniGame> miniGame) {
    const MiniGameType type = miniGame->MiniGameType();
    MainApp::Log(Format("PlayMiniGameAds minigame type {0}", type));
    // The daily limit is tested only in this overload; a caller that passes an ads type directly
    // has to test it first.
    if (CanPlayAds(type)) co_return co_await PlayMiniGameAds(GetMiniGameAdsType(type));

    MainApp::Log(Format("Cannot play minigame type  {0}", type));
    co_return false;
}

Task<bool> ZorvalaAdsManager::PlayMiniGameAds(AdsType adsType) {
    MainApp::Log(Format("PlayMiniGameAds ads type {0}", adsType));
    const DAds* row = RequireRow(DAds::GetEntityByKeyAdsType(adsType), "Ads", static_cast<int>(adsType));
    co_return co_await PlayAdsUnitInfo({row->SRewardedAdPlacement()});
}

bool ZorvalaAdsManager::CanPlayAds(MiniGameType miniGameType) const {
    const auto player = AccountManager::Instance().Player();
    // Without a signed-in player the answer is false.
    return player && player->CanViewMiniGameAds(miniGameType);
}

AdsType ZorvalaAdsManager::GetMiniGameAdsType(MiniGameType miniGameType) {
    if (miniGameType == MiniGameType::Discovery) return AdsType::MiniGameDiscovery;
    if (miniGameType == MiniGameType::Attack) return AdsType::MiniGameAttack;
    if (miniGameType == MiniGameType::Steal) return AdsType::MiniGameSteal;
    // Mini games without an ad of their own end up here, so None stands for no matching ads type.
    return AdsType::None;
}

Task<bool> ZorvalaAdsManager::BuyAdsBundle(Ref<InstanceBundle> bundle) {
    // A limit of 0 or less means no limit. With a limit of 3, a purchase count of 2 still passes
    // and a count of 3 is sold out.
    const bool soldOut = bundle->PurchaseLimit() > 0 && bundle->PurchaseCount() >= bundle->PurchaseLimit();
    if (!bundle->IsAds() || soldOut) co_return false;

    if (!co_await Show(MakeRef<InstanceRewardedAd>(), bundle->AdPlacementName())) {
        // The callback keeps the bundle alive and starts the purchase afresh, including the
        // sold-out test. This call has already given false by then, so its caller does not learn
        // how the retry ends.
        MainApp::Instance().ShowAdsLoadError([this, bundle] { BuyAdsBundle(bundle).Forget(); });
        co_return false;
    }
    // The report is awaited before the bundle is requested, so the server hears of the ad first.
    // Its answer is not looked at here.
    co_await ReportAdWatched();
    co_return (co_await BundleManager::Instance().ApiBuyItem(bundle)).IsOk();
}

Task<bool> ZorvalaAdsManager::Show(Ref<InstanceRewardedAd> ad, std::string placementName) {
    // The guard lives in the coroutine, so input stays blocked until the ad call finishes and is
    // released on an exception too.
    const ScopeGuard blocker = BlockInput();
    co_return co_await ad->ShowRewardAsync(MainApp::AppConfig()->RewardedAdUnitId, placementName);
}

Task<> ZorvalaAdsManager::ReportAdWatched() {
    const ScopeGuard blocker = BlockInput();
    try {
        co_await APIManager::Instance().DoServerCall([](APIManager& api) { return api.DoGenericAdWatched(); },
                                                     "BuyAdsBundle");
    } catch (const JsonException& error) {
        // The ad was watched, so the bundle is owed whatever became of the report.
        MainApp::LogError(error.what());
    }
}

}  // namespace Zorvala
