#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Enums.h"

namespace Zorvala {

class Animator;
class BaseAnimation;
class Image;
class InstanceRouletteItem;
class Skill;
class SkillIcon;
class Sprite;
class Text;

/// The titles that sweep over the battle. Each starts its animator and takes a fixed time, which paces the playback.
class BattleTitleAnimationView : public Component {
public:
    Task<> PlayBattleStartAnimationAsync();
    Task<> PlayCatchStartAnimationAsync();
    Task<> PlayAttackAnimationAsync();
    Task<> PlayDefendAnimationAsync();
    Task<> PlayBallRarityAnimationAsync(Rarity ballRarity, std::string ballSprite);
    /// A side whose result is none shows nothing.
    Task<> PlayRouletteResultAnimationAsync(Ref<InstanceRouletteItem> playerResult,
                                            Ref<InstanceRouletteItem> opponentResult);
    /// The same with the two pictures given as they are.
    Task<> PlayRouletteResultAnimationAsync(Ref<Sprite> result, Ref<Sprite> opponentResult);
    Task<> PlayPlayerSkillAnimation(const Ref<Skill>& skill) { return PlaySkill(_player, skill); }
    Task<> PlayOpponentSkillAnimation(const Ref<Skill>& skill) { return PlaySkill(_opponent, skill); }
    /// 0 is the attack, 1 the defence, and a ball's title comes one after its rarity.
    void PlayPhaseAnimation(int index);

    /// The skill titles do not count.
    bool IsPlaying() const { return _isPlaying; }

    void DeclareFields(Fields& fields) override;

private:
    /// A phase title's lettering, and how the band behind it is recoloured.
    struct Phase {
        void DeclareFields(Fields& fields);

        Ref<Sprite> Lettering;
        float Shift = 0;
        float Saturation = 1;
        float Brightness = 1;
    };

    /// Where one pet's result and skills are shown.
    struct Side {
        void DeclareFields(Fields& fields);

        Ref<Image> RouletteImage;
        Ref<Animator> SkillAnimator;
        Ref<Text> SkillLabel;
        Ref<Zorvala::SkillIcon> SkillIcon;
    };

    Task<> PlayStartTitleAsync(Ref<Animator> animator, int milliseconds);
    Task<> PlayPhaseTitleAsync(int index);
    Task<> HoldAsync(int milliseconds);
    void ShowResult(const Side& side, const Ref<InstanceRouletteItem>& result);
    Task<> PlaySkill(const Side& side, const Ref<Skill>& skill);

    Ref<BaseAnimation> _backingAnimation;
    Ref<Image> _ball;
    std::vector<Phase> _phases;
    Ref<Image> _phaseText;
    Ref<Image> _phaseBand;
    Ref<Animator> _phaseAnimator, _battleStartAnimator, _catchStartAnimator, _rouletteResultAnimator;
    Side _player, _opponent;
    /// Of the longer titles, in milliseconds.
    int _animationDuration = 1000;
    bool _isPlaying = false;
};

}  // namespace Zorvala
