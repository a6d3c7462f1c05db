/*
 * Animates a number and a bar from a starting star count to a goal. The bar starts at once, while
 * the number holds the start until TickerDelay has passed. StopAutoRoll is a free function that
 * the pages of this module call as well.
 */
#include "Game/Modules/StarMilestone/StarGoalCounter.h"

#include "Game/Common/Ui/NumberTickerView.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/UiAnimation/AnimationUiDeltaSize.h"

namespace Zorvala {

namespace {

constexpr float kCountSeconds = 0.25f;

}  // namespace

void StopAutoRoll() {
    if (const auto machine = GachaponController::Instance()) machine->SetAutoRoll(false, false);
}

ZORVALA_COMPONENT(StarGoalCounter);

void StarGoalCounter::DeclareFields(Fields& fields) {
    fields.Required("rewardLabel", _rewardLabel);
    fields.Required("progressFill", _progressFill);
    fields.Required("progressFillAnimation", _progressFillAnimation);
    fields.Required("tickerDelay", TickerDelay);
    fields.Required("progressBarWidth", _progressBarWidth);
    fields.Required("progressBarHeight", _progressBarHeight);
}

Task<> StarGoalCounter::RunAsync(int start, int target, float mostFilled) {
    // A goal of 0 is divided as 1, which avoids a division by zero. With mostFilled 0.75, 20 of 40
    // gives 0.5, but 38 of 40 gives 0.75 instead of 0.95.
    const float filled = std::min(static_cast<float>(start) / static_cast<float>(std::max(target, 1)), mostFilled);
    const Vec2 startSize{_progressBarWidth * filled, _progressBarHeight};
    _rewardLabel->SetCount(start);
    // The bar takes its start size directly, matching the out size from which the animation grows
    // it to full width.
    _progressFill->SetSizeDelta(startSize);
    _progressFillAnimation->SetOut(startSize);
    _progressFillAnimation->SetIn({_progressBarWidth, _progressBarHeight});
    _progressFillAnimation->TransitInAsync().Forget();

    co_await Delay(RoundToInt(TickerDelay * 1000), Lifetime());
    _rewardLabel->SetCount(target, kCountSeconds);
}

}  // namespace Zorvala
