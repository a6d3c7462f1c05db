#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstanceGachapon;

struct PageGachaponUpgradeAnimationParam : ZorvalaPageParam<> {
    /// What the machine's card reads before its upgrade: its level and shares now and at the next level.
    static PageGachaponUpgradeAnimationParam Of(const InstanceGachapon& machine, int lifeCount);

    /// The lives before the upgrade.
    int LifeCount = 0;
    // Shares of a roll, from 0 to 1.
    float PetRateFrom = 0, PetRateTo = 0;
    float GameRateFrom = 0, GameRateTo = 0;
    int LevelFrom = 0, LevelTo = 0;
};

/// Celebrates a machine's new level: the lost lives light up, then the shares count to their new values.
class PageGachaponUpgradeAnimation : public ZorvalaPage<PageGachaponUpgradeAnimationParam> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    void TransitInEnded() override;

private:
    void ShowLevels();
    float HeartSeconds() const;
    Task<> AnimateHeartsAsync();

    Ref<ZorvalaButton> _closeButton;
    Ref<Text> _petLabel, _gameLabel, _petLevelFromLabel, _petLevelToLabel, _gameLevelFromLabel, _gameLevelToLabel;
    // In seconds.
    float _petLabelDelay = 0, _gameLabelDelay = 0, _petLabelDuration = 0, _gameLabelDuration = 0;
    float _lifeAnimationDelay = 0, _lifeAnimationInterval = 0, _lifeAnimationDuration = 0;
    Ref<BaseAnimation> _barAnimation;
    std::vector<Ref<Node>> _hearts;
    Ref<FeedbackPlayer> _heartSfx, _vfxSfx;
};

}  // namespace Zorvala
