#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/Common/Ui/Wheel/SpinWheelView.h"
#include "Game/Modules/Battle/Roulette/BattleRouletteItemView.h"

namespace Zorvala {

class FeedbackPlayer;
class Image;

ZORVALA_ENUM(BattlePhase, AttackPhase = 0, DefendPhase = 1, CatchPhase = 2, Disabled = 3);

using RouletteOptionList = std::vector<Ref<RouletteOption>>;

/// The battle's wheel. It idles in an endless spin until it is told where to land, and ticks as it turns.
/// Its slices are all the same size, each with the picture of its item.
class BattleRouletteView
    : public SpinWheelView<Ref<RouletteOption>, SpinWheelModel<Ref<RouletteOption>>, BattleRouletteItemView> {
public:
    using SliceModel = SpinWheelModel<Ref<RouletteOption>>;

    /// Without colours, slices that show the same item share one of the wheel's own.
    void SetEvenlySpacedModels(RouletteOptionList options, const std::vector<Color>& colors = {}) override;
    void UpdateComp(const Ref<SliceModel>& model, const Ref<BattleRouletteItemView>& comp) override;

    void SetBattlePhase(BattlePhase phase);
    void ResetSfxCounter();
    /// In degrees a second.
    void DoEndlessSpin(float speed);
    Task<> Blink(const Ref<RouletteOption>& option);

    void DeclareFields(Fields& fields) override;

    int NumSlices = 0;
    float SpinSpeed = 0;
    bool UseSpinSpeed = false;

private:
    void OnCreate() override;
    void Update() override;
    std::vector<Color> ColorsFor(const RouletteOptionList& options) const;

    // By phase.
    std::vector<Ref<Sprite>> _rouletteBases;
    std::vector<Ref<Sprite>> _rouletteMarkers;
    Ref<Image> _rouletteBase;
    Ref<Image> _rouletteMarker;
    std::vector<Color> _sliceColors;
    Ref<FeedbackPlayer> _spinSfx;
    /// The degrees between two ticks.
    float _sfxDistance = 0;
    Tween _speedTween;
    float _sfxCounter = 0;
    float _prevZ = 0;
};

}  // namespace Zorvala
