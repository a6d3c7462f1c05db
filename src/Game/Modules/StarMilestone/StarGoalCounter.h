#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class AnimationUiDeltaSize;
class NumberTickerView;

/// Whatever the stars bring interrupts automatic rolling.
void StopAutoRoll();

/// The counter and the bar that run up to a star goal just reached.
class StarGoalCounter : public Component {
public:
    /// The bar starts no fuller than `mostFilled`.
    Task<> RunAsync(int start, int target, float mostFilled = 1);
    void DeclareFields(Fields& fields) override;

    /// In seconds.
    float TickerDelay = 0;

private:
    Ref<NumberTickerView> _rewardLabel;
    Ref<Node> _progressFill;
    Ref<AnimationUiDeltaSize> _progressFillAnimation;
    float _progressBarWidth = 0;
    float _progressBarHeight = 0;
};

}  // namespace Zorvala
