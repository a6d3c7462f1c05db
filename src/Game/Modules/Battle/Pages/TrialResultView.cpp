/*
 * Plays the reveal of the cleared trials as one sequence: the view comes in, each mission is shown
 * in turn, and last the continue button appears. Show starts that sequence without waiting, while
 * ShowAsync lets the caller await it.
 */
#include "Game/Modules/Battle/Pages/TrialResultView.h"

#include "Engine/Core/Wait.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceTrialMission.h"
#include "Game/Modules/Trials/TrialMissionListView.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

namespace {

constexpr float kBeatSeconds = 0.2f;

}  // namespace

ZORVALA_COMPONENT(TrialResultView);

void TrialResultView::Show(TrialMissionList claimedTrials, Callback<> continueClicked) {
    ShowAsync(std::move(claimedTrials), std::move(continueClicked)).Forget();
}

Task<> TrialResultView::ShowAsync(TrialMissionList claimedTrials, Callback<> continueClicked) {
    // Lives as long as the coroutine, so input stays blocked until the continue button is ready.
    const ScopeGuard blocker = BlockInput();
    _noTrialsCompleted->SetActive(claimedTrials.empty());
    co_await _baseAnimation->TransitInAsync();

    _listView->SetData(claimedTrials);
    // Awaited one at a time, so the reveals never overlap. An empty list goes straight to the
    // button.
    for (int i = 0; i < std::ssize(claimedTrials); ++i) co_await RevealAsync(i, claimedTrials[i]);

    co_await _continueButton->Transitable->TransitInAsync();
    _continueButton->OnClick(continueClicked);
}

void TrialResultView::DeclareFields(Fields& fields) {
    fields.Required("listView", _listView);
    fields.Required("noTrialsCompleted", _noTrialsCompleted);
    fields.Required("animation", _baseAnimation);
    fields.Required("continueButton", _continueButton);
}

Task<> TrialResultView::RevealAsync(int index, Ref<InstanceTrialMission> mission) {
    mission->SetIsRevealed(false);
    _listView->SmoothScrollTo(index, kBeatSeconds).Forget();
    // Lasts as long as the scroll, so that the row has time to come into sight before it is looked
    // up.
    co_await DelaySeconds(kBeatSeconds, Lifetime());
    // A row out of sight has no view; its animation is skipped, yet the mission is still marked as
    // revealed.
    if (const auto row = _listView->GetItemViewIfVisible(index)) co_await row->ShowCompleteAnimation();
    co_await DelaySeconds(kBeatSeconds, Lifetime());
    mission->SetIsRevealed(true);
}

}  // namespace Zorvala
