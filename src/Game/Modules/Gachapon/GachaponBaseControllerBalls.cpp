/*
 * Fills the machine with balls on three layers, shoots one that fits the result of a roll, and
 * hands over to the rewards page or the mini game page. PresentRewardsAsync picks the rarity, a
 * ball is drawn from _gachaponBallMap, ShootAsync moves it out and ReturnBall makes it active
 * again. Between AttachBallVfx and DettachBallVfx _pickedBall is set, and FixedUpdate drags the
 * trail along with it.
 */
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceMiniGame.h"
#include "Game/Modules/Gachapon/GachaponBaseController.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Util/ListExtensions.h"
#include "Schema/Wire/Gacha.h"

// The balls in the glass, and the shot that takes one out.
namespace Zorvala {
namespace {

constexpr Rarity kMiniGameBall = Rarity::Mystic1;
constexpr float kRecoilSeconds = 0.8f;

/// The trail of a shot ball. Speeds and sizes are in the trail's own measure.
struct TrailLook {
    float Rate, MinSpeed, MaxSpeed, MaxSize;
};
constexpr float kTrailMinSize = 60;
// These two turn the trail's own measure into emitter values: Epic speeds of 6 to 20 become 132 to
// 440, and its sizes of 60 to 300 become 27 to 135.
constexpr float kUnitsPerTrailSpeed = 22;
constexpr float kUnitsPerTrailSize = 0.45f;

TrailLook TrailFor(Rarity rarity) {
    switch (rarity) {
        case Rarity::None:
        case Rarity::Normal:
            return {60, 4, 10, 200};
        case Rarity::Rare:
            return {70, 4, 15, 250};
        case Rarity::Epic:
            return {80, 6, 20, 300};
        case Rarity::Unique:
            return {90, 8, 25, 350};
        case Rarity::Legendary:
        case Rarity::Mystic1:
            return {100, 10, 30, 400};
        default:
            return {100, 10, 30, 50};
    }
}

}  // namespace

void GachaponBaseController::GenerateBalls() {
    // The ball data repeats in turn on each layer, so _ballData needs at least one entry when
    // there are balls to make. With 3 entries and 7 balls per layer, each layer gets entries 0, 1,
    // 2, 0, 1, 2, 0, which adds 21 balls.
    for (int i = 0; i < _numberBallsPerLayer; ++i) {
        for (const auto& layer : {_frontBall, _middleBall, _backBall})
            CreateBall(layer, _ballData[i % _ballData.size()]);
    }
    Shake(1);
}

void GachaponBaseController::CreateBall(const Ref<GachaponBall>& ballTemplate, const GachaponBallData& ballData) {
    DettachBallVfx();
    const Ref<GachaponBall> ball = ballTemplate->Create();
    ball->SetData(ballData);
    // A ball goes into both collections: the map serves the draw by rarity, the list serves
    // syncing, shaking and resetting.
    _gachaponBallMap[ballData.BallRarity].push_back(ball);
    _gachaponBalls.push_back(ball);
    ball->Activate();
}

void GachaponBaseController::ResetAllBalls() {
    DettachBallVfx();
    for (const auto& ball : _gachaponBalls) {
        ball->SetPhysicPosition(_frontBall->PhysicPosition());
        ball->Activate();
    }
    Shake(1);
}

void GachaponBaseController::FixedUpdate() {
    for (const auto& ball : _gachaponBalls) ball->SyncTransform(_positionMultiplier);
    if (_pickedBall) {
        const Vec3 ball = _pickedBall->GetNode()->WorldPosition();
        // The trail follows the ball's height and depth but stays at world X 0.
        _ballVfx->GetNode()->SetWorldPosition({0, ball.Y, ball.Z});
    }
}

void GachaponBaseController::Shake(float multiplier) {
    for (const auto& ball : _gachaponBalls) ball->Shake(_shake, multiplier);
    if (const auto environment = LoadedEnvironment()) environment->Shake();
}

Ref<GachaponBall> GachaponBaseController::GetGachaponBall(Rarity rarity) const {
    const auto balls = _gachaponBallMap.find(rarity);
    // Null when no ball has this rarity; callers must check before they shoot.
    return balls != _gachaponBallMap.end() ? ListExtensions::RandomElement(balls->second) : nullptr;
}

void GachaponBaseController::AttachBallVfx(const Ref<GachaponBall>& ball) {
    _pickedBall = ball;
    // Centres the ball before the trail is placed on it, because the tween in ShootAsync changes
    // only Y.
    ball->GetNode()->SetLocalPosition({0, ball->GetNode()->LocalPosition().Y});
    _ballVfx->GetNode()->SetWorldPosition(ball->GetNode()->WorldPosition());
    const TrailLook trail = TrailFor(ball->GachaponBallData().BallRarity);
    _ballVfx->Settings.Rate = trail.Rate;
    _ballVfx->Settings.StartSpeed = {trail.MinSpeed * kUnitsPerTrailSpeed, trail.MaxSpeed * kUnitsPerTrailSpeed};
    _ballVfx->Settings.StartSize = {kTrailMinSize * kUnitsPerTrailSize, trail.MaxSize * kUnitsPerTrailSize};
    _ballVfx->Play();
}

void GachaponBaseController::DettachBallVfx() {
    _pickedBall = nullptr;
    _ballVfx->Stop();
}

Task<> GachaponBaseController::ShootAsync(Ref<GachaponBall> ball) {
    AttachBallVfx(ball);
    // Input stays blocked until this coroutine ends, by return or by throw.
    const ScopeGuard blocker = BlockInput();
    Shake(1);
    // A squeeze may still be scaling the machine, and its tweens would fight the spring back to
    // scale 1. The recoil is not awaited: at 0.8 seconds it outlasts the default shot of 0.5.
    Tween::KillAll(_gachaponMachine);
    Tween::Scale(_gachaponMachine, 1.f, kRecoilSeconds, Ease::OutElastic);
    _shootSfx->Play();
    ball->DeActivate();
    co_await Tween::AnchorMoveY(ball->GetNode(), _shootYPos, _shootDuration, Ease::OutCubic);
    // Throws if the controller's lifetime was cancelled during the shot, so that no caller goes on
    // to open a page.
    Lifetime().ThrowIfCancelled();
}

void GachaponBaseController::ReturnBall(const Ref<GachaponBall>& ball) {
    DettachBallVfx();
    // The shot's tween has to stop before the ball is active again, or it would keep moving it. On
    // the mini game path this method can run twice, early from the page hook and then from the
    // guard, so it must stay repeatable.
    Tween::KillAll(ball->GetNode());
    ball->Activate();
}

Task<> GachaponBaseController::DoSummonAnimationAsyncV2(RewardDisplayList roll, int topMenuUpdatePauseId,
                                                        Rarity ballRarity, int fakeHudCount,
                                                        RewardDisplayList eventRewards, bool forcePetIsNew) {
    const Ref<GachaponBall> ball = GetGachaponBall(ballRarity);
    if (!ball) co_return;
    co_await ShootAsync(ball);
    ReturnBall(ball);
    co_await PageManager::Instance().ShowCollectResourcesAsync({
        .Resources = roll,
        .EventRewards = eventRewards,
        .GachaponBall = ball->GachaponBallData(),
        .QuickMode = true,
        .TopMenuUpdatePauseId = topMenuUpdatePauseId,
        .FakeTotalStarCountOnHud = fakeHudCount,
        .ForcePetIsNew = forcePetIsNew,
    });
}

Task<> GachaponBaseController::DoSummonMiniGameAnimationAsync(Ref<InstanceMiniGame> instanceMiniGame,
                                                              int topMenuUpdatePauseId) {
    const Ref<GachaponBall> ball = GetGachaponBall(kMiniGameBall);
    if (!ball) co_return;
    // Set up before the shot, so the ball goes back even if the shot is cancelled or the page
    // throws.
    const ScopeGuard putBack([&] { ReturnBall(ball); });
    co_await ShootAsync(ball);
    co_await OnOpenMiniGamePageAsync(instanceMiniGame, ball, topMenuUpdatePauseId);
}

Task<> GachaponBaseController::OnOpenMiniGamePageAsync(Ref<InstanceMiniGame>, Ref<GachaponBall>, int) {
    return {};
}

Task<bool> GachaponBaseController::PresentRewardsAsync(SGachaPullResponse data, int topMenuUpdatePauseId) {
    const bool isPet = data.Type == GachaPullType::Pity || data.Type == GachaPullType::Monster;
    if (!isPet && data.Type != GachaPullType::Resource) co_return false;
    const RewardDisplayList rewards = RewardDisplay::FromRecords(data.RewardDisplays);
    // A pet roll takes its ball from the first reward: an Epic pet in front gives an Epic ball.
    // Items, and a pet answer without rewards, use None.
    const Rarity ballRarity = isPet && !rewards.empty() ? rewards.front()->Resource()->Rarity() : Rarity::None;
    co_await DoSummonAnimationAsyncV2(rewards, topMenuUpdatePauseId, ballRarity, -1,
                                      RewardDisplay::FromRecords(data.EventRewardDisplays), false);
    co_return true;
}

}  // namespace Zorvala
