#pragma once

#include "Game/Common/Rewards/CombineRewardDisplays.h"
#include "Game/Modules/MiniGame/PageMiniGame.h"
#include "Game/Runtime/Util/SimplePrefabPool.h"

namespace Zorvala {

class ManualBouncingBalls;
class ParticleEmitter;
class PetFrenzyIconView;
class SimpleTimerView;
class Sprite;

/// The pet frenzy: a ball for each pet bounces about, and the player keeps those caught in time.
class PageMiniGamePetFrenzy : public PageMiniGame {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInEnded() override;

    Task<> StartGameAsync();
    void IconClicked(Ref<PetFrenzyIconView> icon);
    /// The first display of each kind of reward, in order of first appearance, with the later ones merged into it in
    /// place; the reward presenter merges so too.
    static CombinedRewardDisplays CombineRewardDisplays(const RewardDisplayList& rewardDisplays);

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void SpawnIcon(const SGachaItem& item);
    void Burst(Vec3 position, Color color);
    Task<> ReportNoCatchAsync();
    Task<> CollectAsync();

    Ref<PetFrenzyIconView> _petFrenzyIconView;
    Ref<Node> _iconPoolHolder, _iconHolder, _startPosition;
    Vec2 _rotation;
    // Seconds.
    int _countdown = 0, _gameDuration = 0;
    std::vector<Ref<Sprite>> _rarityBalls;
    std::vector<Color> _rarityColor;
    Ref<BaseAnimation> _splashAnimation, _timerAnimation;
    Ref<ZorvalaButton> _startButton;
    Ref<SimpleTimerView> _countdownTimer;
    Ref<ManualBouncingBalls> _bouncingBalls;
    Ref<ParticleEmitter> _burstVfx;
    Ref<FeedbackPlayer> _sfxHit;

    SimplePrefabPool<PetFrenzyIconView> _petFrenzyIconPool;
    SimplePrefabPool<ParticleEmitter> _vfxPool;
    std::vector<Ref<PetFrenzyIconView>> _activeIcons;
    /// The game's items, shuffled.
    std::vector<SGachaItem> _generatedResources;
    std::vector<SGachaItem> _caughtResources;
    bool _gameStarted = false;
    bool _isGameRunning = false;
};

}  // namespace Zorvala
