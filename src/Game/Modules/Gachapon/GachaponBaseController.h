#pragma once

#include <map>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Game/Data/RewardDisplay.h"
#include "Game/Modules/Gachapon/GachaponBall.h"
#include "Game/Runtime/Util/SimpleToken.h"

namespace Zorvala {

class FeedbackPlayer;
class GachaponEnvironment;
class GachaponEnvironmentLoader;
class InstanceGachapon;
class InstanceMiniGame;
class ParticleEmitter;
class VantorImage;
class ZorvalaButton;
struct SGachaPullResponse;

/// A capsule machine on screen: its body and balls, the hold-and-release gesture, and the chain of hooks through which
/// a concrete machine rolls. One gesture pays for one roll, and no failure in the chain leaves the machine dead.
class GachaponBaseController : public Component {
public:
    int CurrentRollMultiplier() const { return _currentRollMultiplier; }
    const Ref<InstanceGachapon>& Gachapon() const { return _gachapon; }
    Ref<GachaponEnvironment> LoadedEnvironment() const;
    /// From the start of a roll to the end of its presentation.
    bool IsRolling() const { return _isRolling; }

    /// The roll button's press. With `holdOnly` the machine squeezes and shakes but never rolls by itself.
    void Hold(bool holdOnly);
    void Release();
    /// Starts a roll; a hold in progress ends in it.
    void ReleaseAndSummon();
    Task<> DoSummon(int multiplier);

    // The squeeze and the bounce, without any roll.
    void MachineBodyPress();
    void MachineBodyRelease();
    void SqueezeMachineBody();
    void StopMiniShake() { _miniShakeToken.CancelToken(); }
    void StopAllSummonVfx();
    void Shake(float multiplier);
    void ResetAllBalls();

    /// Shoots a ball of that rarity, then presents the rewards.
    Task<> DoSummonAnimationAsyncV2(RewardDisplayList roll, int topMenuUpdatePauseId, Rarity ballRarity,
                                    int fakeHudCount, RewardDisplayList eventRewards, bool forcePetIsNew);
    Task<> DoSummonMiniGameAnimationAsync(Ref<InstanceMiniGame> instanceMiniGame, int topMenuUpdatePauseId);

    /// Shows the machine's own looks, landscape and pets.
    Task<> LoadGachaponMachine(Ref<InstanceGachapon> gachapon, bool hideOnStart);
    void UnloadMachine();

    void ShowDropList();
    void ShowRates();

    void DeclareFields(Fields& fields) override;

protected:
    void OnCreate() override;

    /// True swallows the hold. A hold that cannot roll only bounces.
    virtual bool InvalidHold(bool holdOnly, bool& canRoll) = 0;
    virtual void OnHoldStarted() {}
    virtual void OnHoldDurationElapsed() {}
    virtual void OnReleaseStarted() {}
    virtual Task<> OnBeforeSummonAsync() { return {}; }
    virtual Task<> DoApiSummon(int multiplier, int topMenuUpdatePauseId) = 0;
    virtual Task<> OnAfterSummonAsync(int topMenuUpdatePauseId) { return {}; }
    /// May put the ball back early, with ReturnBall.
    virtual Task<> OnOpenMiniGamePageAsync(Ref<InstanceMiniGame> instanceMiniGame, Ref<GachaponBall> pickedBall,
                                           int topMenuUpdatePauseId);
    virtual void OnEnvironmentLoaded() {}

    /// A press of the roll button is under way and has not been let go.
    bool IsHolding() const { return _doRelease; }
    /// Shoots and presents an answer that is a pet or an item; false for any other.
    Task<bool> PresentRewardsAsync(SGachaPullResponse data, int topMenuUpdatePauseId);
    void ReturnBall(const Ref<GachaponBall>& ball);
    Tween Squeeze(float seconds);
    /// Lets a squeezed body spring back.
    void Relax();

    Ref<InstanceGachapon> _gachapon;
    int _currentRollMultiplier = 1;
    float _holdDuration = 1;

private:
    void FixedUpdate() override;

    Task<> MiniShakeAsync();
    Task<> HoldTimerAsync(bool holdOnly);
    void GenerateBalls();
    void CreateBall(const Ref<GachaponBall>& ballTemplate, const GachaponBallData& ballData);
    Ref<GachaponBall> GetGachaponBall(Rarity rarity) const;
    Task<> ShootAsync(Ref<GachaponBall> ball);
    void AttachBallVfx(const Ref<GachaponBall>& ball);
    void DettachBallVfx();

    Ref<GachaponEnvironmentLoader> _machineHolder;
    Ref<VantorImage> _machineBackground, _machineLogo, _machineBack, _machineFront;
    Ref<Node> _gachaponMachine;
    Ref<ZorvalaButton> _machineBodyButton;
    Ref<GachaponBall> _frontBall, _middleBall, _backBall;
    Ref<ParticleEmitter> _ballVfx;
    Ref<FeedbackPlayer> _holdSfx, _shakeSfx, _releaseWithoutSummonSfx, _shootSfx;
    std::vector<GachaponBallData> _ballData;
    ShakeRange _shake;
    bool _requireHoldDuration = false;
    float _holdVfxDuration = 0.1f;
    float _miniShakeMultiplier = 0.4f;
    float _positionMultiplier = 1;
    float _shootDuration = 0.5f;
    float _shootYPos = 0;
    int _numberBallsPerLayer = 0;

    std::vector<Ref<GachaponBall>> _gachaponBalls;
    std::map<Rarity, std::vector<Ref<GachaponBall>>> _gachaponBallMap;
    Ref<GachaponBall> _pickedBall;
    SimpleToken _miniShakeToken;
    SimpleToken _holdTimerToken;
    SimpleToken _machineLoaderToken;
    bool _isRolling = false;
    bool _doSummon = false;
    bool _doRelease = false;
    bool _summonedByHold = false;
};

}  // namespace Zorvala
