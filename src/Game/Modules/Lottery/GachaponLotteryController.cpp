/*
 * Pays for a roll of the lottery machine, asks the server for it, stores the answer in
 * LotteryManager and then presents the rewards and any lucky ball. InvalidHold and DoApiSummon are
 * overrides of the base controller, and DoApiSummon reads _gachapon unchecked, so SetGachapon has
 * to supply a machine first. A failed payment or a failed call ends the roll before any lottery
 * state is changed.
 */
#include "Game/Modules/Lottery/GachaponLotteryController.h"

#include "Engine/Core/Guard.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/IAP/ZorvalaAdsManager.h"
#include "Game/Modules/Lottery/LotteryManager.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(GachaponLotteryController);

void GachaponLotteryController::DeclareFields(Fields& fields) {
    GachaponBaseController::DeclareFields(fields);
    fields.Required("rollButtonParticle", _rollButtonParticle);
}

Task<> GachaponLotteryController::SetGachapon(Ref<InstanceGachapon> gachapon) {
    _gachapon = std::move(gachapon);
    return {};
}

// True refuses the hold. Without a machine canRoll stays as the caller set it; otherwise it is
// filled in even when holdOnly lets an unpayable hold through.
bool GachaponLotteryController::InvalidHold(bool holdOnly, bool& canRoll) {
    if (!_gachapon) return true;
    canRoll = LotteryManager::Instance().HasFreeAds() ||
              GachaponInventory::HasSufficientCostToRoll(_gachapon, _currentRollMultiplier);
    return !holdOnly && !canRoll;
}

Task<bool> GachaponLotteryController::PayAsync(bool useAds) {
    if (useAds) {
        if (co_await ZorvalaAdsManager::Instance().PlayAds("")) co_return true;
        MainApp::Instance().ShowAdsLoadError();
    } else {
        // This only checks the balance; nothing is deducted here.
        if (ZorvalaResourceManager::Instance().HasSufficientResource(_gachapon->PullCost())) co_return true;
        MainApp::Instance().ShowGenericDialogue("Error", "Does not have enough resource", "Okay");
    }
    co_return false;
}

Task<> GachaponLotteryController::DoApiSummon(int multiplier, int topMenuUpdatePauseId) {
    LotteryManager& lottery = LotteryManager::Instance();
    // Read once, before the payment, so that the way the player paid and the flag sent to the
    // server agree even if the ad count changes during the wait.
    const bool useAds = lottery.HasFreeAds();
    if (!co_await PayAsync(useAds)) co_return StopAllSummonVfx();

    const int gachaponId = _gachapon->GachaponId();
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [=](APIManager& api) { return api.RollLotteryAsync(gachaponId, useAds); });
    _rollButtonParticle->Play();
    // Comes before the success check, so the summon effects end after a failed call too.
    StopAllSummonVfx();
    if (answer.Reason == ReasonCode::None) {
        MainApp::LogWarning(Format("Error trying to roll gachapon {0} multiplier {1}", gachaponId, multiplier));
    }
    if (!answer.IsOk()) co_return;

    const SLotteryPullResponse& roll = *answer.Value;
    lottery.UpdateLotteryEvent(roll.CurrentLottery);
    lottery.UpdateUserLottery(roll.UserLottery);
    // The ball is the player's even when the page is closed while the rewards are shown.
    const ScopeGuard takeLuckyBall([&] {
        if (!roll.NewLuckyBall || MainApp::Quitting()) return;
        Guarded("Taking the lucky ball", [&] { TakeLuckyBall(*roll.NewLuckyBall); });
    });
    co_await PresentRewardsAsync(roll, topMenuUpdatePauseId);
}

void GachaponLotteryController::TakeLuckyBall(const SUserLuckyBall& ball) {
    ZorvalaResourceManager& resources = ZorvalaResourceManager::Instance();
    // The ball must be stored first, because the event passes on the instance looked up by its
    // uid.
    resources.UpdateLuckyBallResponse(ball);
    NewLuckyBallEvt(resources.LuckyBallInventory().GetResourceByUid(ball.Uid));
}

}  // namespace Zorvala
