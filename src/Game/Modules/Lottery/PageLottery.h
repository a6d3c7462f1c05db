/*
 * Declares a page that holds its widgets and its machine controller but no lottery data of its
 * own; the Set...Ui methods read that afresh from the managers each time. The remaining private
 * methods answer manager events, the timer and the buttons.
 */
#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class GachaponLotteryController;
class InstanceItemView;
class InstanceLuckyBall;
class LuckyBallCardView;
class ProgressBar;
class SimpleTimerView;
class ZorvalaResourceIconView;

/// The weekly lottery: its machine, its prize pool and countdown, and the way to the next lucky ball.
class PageLottery : public ZorvalaPage<> {
public:
    /// Acts as if the countdown had ended.
    void DoExpire() { CoolDownEnded(); }

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    void Start() override;

    void SetLotteryUi();
    void SetCostUi();
    void SetLuckyBallProgressUi();
    void OnUserLotteryUpdated();
    void OnNewLuckyBall(const Ref<InstanceLuckyBall>& ball);
    void CoolDownEnded();

    void OnRollPress();
    void OnRollRelease();
    void CloseResult();
    void HowToPlayClicked();
    void PastResultClicked();
    void LuckBallClicked();

    Ref<GachaponLotteryController> _gachaponController;
    Ref<ZorvalaButton> _closeButton, _rollButton, _howToPlayButton, _pastResultButton, _myLuckyBallButton,
        _closeResultButton;
    Ref<ProgressBar> _luckyBallProgress;
    Ref<Text> _lotteryIdLabel;
    // One label per digit of the pool; their number decides how many digits are asked for.
    std::vector<Ref<Text>> _totalGoldLabel;
    Ref<SimpleTimerView> _countdownTimer;
    Ref<InstanceItemView> _gachaponTokenView;
    Ref<ZorvalaResourceIconView> _costView;
    // Takes the place of the cost icon while an ad can pay for the roll.
    Ref<Sprite> _adButtonSprite;
    Ref<LuckyBallCardView> _luckyBallCardView;
    // Brings in the card of a new lucky ball, and takes it out when the result is closed.
    Ref<BaseAnimation> _resultAnimation;
};

}  // namespace Zorvala
