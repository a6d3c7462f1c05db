/*
 * Runs the lottery page: it draws the state of LotteryManager and the player's resources, and
 * passes the roll button's press and release to the machine controller. OnCreate binds the page's
 * own widgets, Start listens to the managers and the machine, and TransitInStarted hands over the
 * machine and draws everything once. After that a roll comes back through events: the managers'
 * updates redraw the draw, the cost and the progress, and NewLuckyBallEvt brings in the result
 * card.
 */
#include "Game/Modules/Lottery/PageLottery.h"
#include "Base/Format.h"

#include "Base/Text.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/InstanceItemView.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Lottery/GachaponLotteryController.h"
#include "Game/Modules/Lottery/LotteryManager.h"
#include "Game/Modules/Lottery/LuckyBallCardView.h"
#include "Game/Modules/Lottery/PageLotteryHowToPlay.h"
#include "Game/Modules/Lottery/PageLotteryResult.h"
#include "Game/Modules/Lottery/PageLuckyBall.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Game/Util/StringUtil.h"

namespace Zorvala {
namespace {

// Tints of the cost text: white when the roll can be paid for, red when it cannot.
constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kUnaffordable{1, 0, 0, 1};

}  // namespace

ZORVALA_COMPONENT(PageLottery);

void PageLottery::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("gachaponController", _gachaponController);
    fields.Required("closeButton", _closeButton);
    fields.Required("rollButton", _rollButton);
    fields.Required("howToPlayButton", _howToPlayButton);
    fields.Required("pastResultButton", _pastResultButton);
    fields.Required("myLuckyBallButton", _myLuckyBallButton);
    fields.Required("luckyBallProgress", _luckyBallProgress);
    fields.Required("lotteryIdLabel", _lotteryIdLabel);
    fields.Required("totalGoldLabel", _totalGoldLabel);
    fields.Required("countdownTimer", _countdownTimer);
    fields.Required("gachaponTokenView", _gachaponTokenView);
    fields.Required("costView", _costView);
    fields.Required("adButtonSprite", _adButtonSprite);
    fields.Required("luckyBallCardView", _luckyBallCardView);
    fields.Required("resultAnimation", _resultAnimation);
    fields.Required("closeResultButton", _closeResultButton);
}

void PageLottery::OnCreate() {
    _closeButton->OnClick(this, &PageLottery::ClosePage);
    _rollButton->OnPress(this, &PageLottery::OnRollPress);
    _rollButton->OnRelease(this, &PageLottery::OnRollRelease);
    _myLuckyBallButton->OnClick(this, &PageLottery::LuckBallClicked);
    _pastResultButton->OnClick(this, &PageLottery::PastResultClicked);
    _howToPlayButton->OnClick(this, &PageLottery::HowToPlayClicked);
    _closeResultButton->OnClick(this, &PageLottery::CloseResult);
    _countdownTimer->EndCallbackEvt.Add(this, &PageLottery::CoolDownEnded);
}

void PageLottery::Start() {
    LotteryManager::Instance().UserLotteryUpdatedEvt.Add(this, &PageLottery::OnUserLotteryUpdated);
    LotteryManager::Instance().CurrentLotteryUpdatedEvt.Add(this, &PageLottery::SetLotteryUi);
    // Tokens can come and go while the page is open, and both change the owned amount in the cost
    // text.
    ZorvalaResourceManager::Instance().ResourceAddedEvt.Add(this, &PageLottery::SetCostUi);
    ZorvalaResourceManager::Instance().ResourceRemovedEvt.Add(this, &PageLottery::SetCostUi);
    _gachaponController->NewLuckyBallEvt.Add(this, &PageLottery::OnNewLuckyBall);
}

void PageLottery::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _gachaponTokenView->Init(&ZorvalaResourceManager::Instance());
    // SetGachapon stores the machine within the call, so there is nothing to wait for. Until it
    // has one, InvalidHold refuses the hold.
    _gachaponController->SetGachapon(GachaponInventory::Instance().GetLotteryGachapon()).Forget();
    SetLotteryUi();
    SetCostUi();
    SetLuckyBallProgressUi();
}

void PageLottery::SetLotteryUi() {
    const LotteryManager& lottery = LotteryManager::Instance();
    // Without a draw the id falls back to 1 and the pool to 0, so the labels are still filled.
    _lotteryIdLabel->SetText(ToUpper(StringUtil::ToOrdinal(lottery.LotteryId())) + " WEEK");
    // Each label shows one digit, so the label count is passed as the wanted length; the loop
    // below needs at least that many entries.
    const auto digits = StringUtil::ConvertIntToStringList(lottery.TotalGold(), std::ssize(_totalGoldLabel));
    for (size_t i = 0; i < _totalGoldLabel.size(); ++i) _totalGoldLabel[i]->SetText(digits[i]);
    // Without a draw the timer is not started. The cast drops the fraction, so 90.7 seconds left
    // starts it at 90.
    if (lottery.ExpiredAt())
        _countdownTimer->StartTimer(static_cast<int>(lottery.CurrentLotteryTimeLeft().TotalSeconds()));
}

void PageLottery::SetCostUi() {
    const LotteryManager& lottery = LotteryManager::Instance();
    const ZorvalaResourceManager& resources = ZorvalaResourceManager::Instance();
    // The same test as in DoApiSummon, so the price shown is the one the roll will use. With 2 ads
    // left and a daily limit of 5 the text is 2/5.
    if (lottery.HasFreeAds()) {
        _costView->SetSprite(_adButtonSprite);
        _costView->SetQuantity(Format("{0}/{1}", lottery.AdsCount(), lottery.DailyAdsCount()));
        // Clears the red that an unaffordable token cost may have left on the label.
        _costView->SetQuantityLabelColor(kAffordable);
    } else if (const auto machine = resources.GachaponInventory().GetLotteryGachapon()) {
        const Ref<InstanceResource> cost = machine->PullCost();
        _costView->SetUi(cost);
        // The price stands before the amount owned: a price of 1 with 7 tokens reads 1/7. It
        // follows SetUi so that this text is the last one written.
        _costView->SetQuantity(Format("{0}/{1}", cost->Quantity(), resources.GetItemQuantity(ItemType::LotteryToken)));
        _costView->SetQuantityLabelColor(resources.HasSufficientResource(cost) ? kAffordable : kUnaffordable);
    }
}

void PageLottery::SetLuckyBallProgressUi() {
    const LotteryManager& lottery = LotteryManager::Instance();
    _luckyBallProgress->SetProgress(lottery.LuckyBallRollCount(), lottery.LuckyBallRollRequirement());
}

// The player's record carries both the ads left and the rolls towards the next ball, so both views
// are redrawn.
void PageLottery::OnUserLotteryUpdated() {
    SetCostUi();
    SetLuckyBallProgressUi();
}

void PageLottery::OnNewLuckyBall(const Ref<InstanceLuckyBall>& ball) {
    // The card is filled before the animation starts, so that the previous ball's number does not
    // come in with it.
    _luckyBallCardView->SetUi(ball);
    _resultAnimation->TransitInAsync().Forget();
}

// Reached from the timer and from DoExpire. The callback captures nothing of the page, so it does
// not rely on the page still being there.
void PageLottery::CoolDownEnded() {
    MainAppDialogues::ShowGenericDialogue(
        "Lottery Ended", "This lottery has expired. Stay tuned for the next one!", "Got It",
        [](const Ref<PageGenericDialogue>&) { PageManager::Instance().CloseAllPagesUntilLobby(); });
}

void PageLottery::OnRollPress() {
    _gachaponController->Hold(false);
}

void PageLottery::OnRollRelease() {
    _gachaponController->Release();
}

void PageLottery::CloseResult() {
    _resultAnimation->TransitOutAsync().Forget();
}

void PageLottery::HowToPlayClicked() {
    PageManager::Instance().OpenPage<PageLotteryHowToPlay>(PageLayer::Overlay);
}

void PageLottery::PastResultClicked() {
    // The result is empty until an update brings one, and the player then gets a message instead
    // of a page without data.
    if (const auto& result = LotteryManager::Instance().PreviousLotteryResult()) {
        PageManager::Instance().OpenSimpleZorvalaPage<PageLotteryResult>(*result, PageLayer::Overlay);
    } else {
        MainAppDialogues::ShowGenericDialogue("Nothing Here Yet",
                                              "No past lucky ball results to show. Check back later!", "Close");
    }
}

void PageLottery::LuckBallClicked() {
    // Without a draw the id is 1, so the page then lists the balls of lottery 1.
    PageManager::Instance().OpenSimpleZorvalaPage<PageLuckyBall>(LotteryManager::Instance().LotteryId(),
                                                                 PageLayer::Overlay);
}

}  // namespace Zorvala
