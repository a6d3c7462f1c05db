/*
 * Shows and hides the battle's controls and passes clicks and swipes on to callbacks given by the
 * caller. A turn runs in a fixed order: the button is made ready but inert, the wheel comes in and
 * spins, then the button comes in and gets its click. The catch controls follow the same order
 * with two buttons and a swipe area, and _checkSwipe opens the way for throws once they are in
 * place. Hiding drops the click handlers before the transitions out start, so a control on its way
 * out no longer answers.
 */
#include "Game/Modules/Battle/Pages/PageBattle.h"

#include "Base/Format.h"
#include "Base/ScopeGuard.h"
#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Ui/Clickable.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Views/HpBarView.h"
#include "Game/Common/Views/PageResourceSelection.h"
#include "Game/Common/Views/PetNameView.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/Hud/BattlePetIconsView.h"
#include "Game/Modules/Battle/Hud/BattleTitleAnimationView.h"
#include "Game/Modules/Battle/Hud/CatchPityView.h"
#include "Game/Modules/Battle/Pages/PageElementalChart.h"
#include "Game/Modules/Battle/Roulette/BattleRouletteView.h"
#include "Game/UiAnimation/AnimationUiWobbleScale.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Game/Util/UiRectUtil.h"

namespace Zorvala {

namespace {

// Passed with a throw made by tap or swipe, where no catcher was picked.
constexpr int kNoCatcher = 0;

// Replaces the handler instead of adding one, so showing a button twice does not run its callback
// twice. An empty callback leaves the button with no handler.
void Bind(const Ref<ZorvalaButton>& button, Callback<> callback) {
    button->ClearOnClick();
    if (callback) button->OnClick(std::move(callback));
}

// The transition is not awaited, so the click is bound while the button is still coming in.
void Offer(const Ref<ZorvalaButton>& button, Callback<> callback) {
    button->Transitable->TransitInAsync().Forget();
    Bind(button, std::move(callback));
}

// The handler goes first, since the button stays visible during the transition out.
void Withdraw(const Ref<ZorvalaButton>& button) {
    button->ClearOnClick();
    button->Transitable->TransitOutAsync().Forget();
}

// Keeps the look and the clickability in step. The disabled mark is also a signal: ShowTurnUi
// reads it after its wait to learn whether the button was hidden meanwhile.
void SetUsable(const Ref<ZorvalaButton>& button, bool usable) {
    button->SetDisabled(!usable);
    button->Button()->SetInteractable(usable);
}

/// Looks ready, but takes no click yet.
void Prepare(const Ref<ZorvalaButton>& button) {
    button->SetDisabled(false);
    button->Button()->SetInteractable(false);
}

// The inventory can list catchers with a quantity of 0, which are left out here. An empty result
// makes ShowCatchUi disable the item button.
ResourceList HeldCatchers() {
    ResourceList held;
    for (const auto& catcher : ZorvalaResourceManager::Instance().PetCatcherInventory().GetAll()) {
        if (catcher->Quantity() > 0) held.push_back(catcher);
    }
    return held;
}

}  // namespace

ZORVALA_COMPONENT(PageBattle);

// Stands in for a swipe's angle when the throw comes from a button, and lies in the range that
// Swiped accepts.
float PageBattle::RandomThrowAngle() {
    return World::Get<CosmeticRandom>().Range(kLeastThrowAngle, kMostThrowAngle);
}

void PageBattle::SetOpponentPetUi(const Ref<BattlePet>& pet) {
    _opponent.HpBar->SetUi(pet);
    _opponentPetNameView->SetUi(pet);
}

void PageBattle::SetPlayerPetUi(const Ref<BattlePet>& pet) {
    _player.HpBar->SetUi(pet);
    _playerPetViewUi->SetPet(pet->InstancePet());
}

void PageBattle::SetPetUi(const Ref<BattlePet>& pet, bool isPlayer) {
    // Only the player's side has a pet picture to set, and only the opponent's a name view.
    isPlayer ? SetPlayerPetUi(pet) : SetOpponentPetUi(pet);
}

void PageBattle::ShowPetSprite(bool show) {
    _playerPetViewUi->SetActive(show);
}

void PageBattle::SetOpponentBattleIcon(const Ref<BattlePet>& pet) {
    _opponent.Icons->SetPet(*pet);
}

void PageBattle::SetPlayerBattleIcon(const Ref<BattlePet>& pet) {
    _player.Icons->SetPet(*pet);
}

void PageBattle::ShowOpponentHpBar() {
    _opponent.Animation->TransitInAsync().Forget();
}

void PageBattle::HideOpponentHpBar() {
    _opponent.Animation->TransitOutAsync().Forget();
}

void PageBattle::ShowPlayerHpBar() {
    _player.Animation->TransitInAsync().Forget();
}

void PageBattle::HidePlayerHpBar() {
    _player.Animation->TransitOutAsync().Forget();
}

void PageBattle::SetTurnCount(int turnCount, int maxCount) {
    // Turn 3 of 10 reads "ROUND 3 / 10", with the 3 in green.
    _turnCount->SetText(Format("ROUND <color=#00ff00>{0}</color> / {1}", turnCount, maxCount));
    _turnCountWobble->WobbleAsync().Forget();
}

void PageBattle::SetTurnCountEmpty() {
    _turnCount->SetText("");
}

void PageBattle::ShowSelectPetButton(Callback<> callback) {
    Offer(_selectPetButton, std::move(callback));
}

void PageBattle::HideSelectPetButton() {
    Withdraw(_selectPetButton);
}

void PageBattle::ShowStartButton(Callback<> startCallback, Callback<> reselectCallback) {
    Offer(_startBattleButton, std::move(startCallback));
    // This button is switched on and off directly, without a transition, so HideStartButton has to
    // undo it apart from the start button.
    _reselectPetButton->SetActive(true);
    Bind(_reselectPetButton, std::move(reselectCallback));
}

void PageBattle::HideStartButton() {
    Withdraw(_startBattleButton);
    _reselectPetButton->ClearOnClick();
    _reselectPetButton->SetActive(false);
}

void PageBattle::ShowMenu(bool show) {
    _menuButton->SetActive(show);
}

void PageBattle::HideElementChart() {
    _elementalChart->SetActive(false);
}

void PageBattle::SetAutoClick(Callback<> callback) {
    Bind(_autoButton, std::move(callback));
}

void PageBattle::ShowMultiplier(int multiplier) {
    _multiplierHolder->SetActive(true);
    _multiplierLabel->SetText(Format("x{0}", multiplier));
}

Task<> PageBattle::ShowAttackUi(Callback<> callback) {
    return ShowTurnUi(_attackButton, BattlePhase::AttackPhase, std::move(callback));
}

Task<> PageBattle::ShowDefendUi(Callback<> callback) {
    return ShowTurnUi(_defendButton, BattlePhase::DefendPhase, std::move(callback));
}

// Brings the wheel in without spinning it and without offering a button. The attack handler is
// dropped so that one from an earlier turn cannot fire.
Task<> PageBattle::ShowDisabledUi() {
    _attackButton->ClearOnClick();
    return ShowWheel(BattlePhase::Disabled);
}

// Only disables the button, which stays on screen; HideAttackUi is what takes it and the wheel
// away.
void PageBattle::HideAttackButton() {
    SetUsable(_attackButton, false);
}

void PageBattle::HideDefendButton() {
    SetUsable(_defendButton, false);
}

// The button and callback are taken by value because they are used after the waits, when the
// caller's arguments may be gone.
Task<> PageBattle::ShowTurnUi(Ref<ZorvalaButton> button, BattlePhase phase, Callback<> callback) {
    // Clears the disabled mark before the wait. If it is set again once the wheel is in,
    // HideAttackButton or HideDefendButton was called in between, and the spin and the button are
    // skipped.
    Prepare(button);
    // Without this, last turn's callback would stay bound while the wheel comes in.
    button->ClearOnClick();
    co_await ShowWheel(phase);
    // A script may have spun the wheel already.
    if (button->IsDisabled()) co_return;

    _battleRouletteView->DoEndlessSpin(_spinSpeed);
    co_await button->Transitable->TransitInAsync();
    // Nothing suspends between this and the binding, so the button does not become clickable with
    // no handler.
    button->Button()->SetInteractable(true);
    Bind(button, callback);
}

void PageBattle::HideTurnUi(const Ref<ZorvalaButton>& button) {
    Withdraw(button);
    _rouletteTransition->TransitOutAsync().Forget();
}

Task<> PageBattle::ShowWheel(BattlePhase phase) {
    // Set before the transition, so the wheel already has the right phase as it comes into view.
    _battleRouletteView->SetBattlePhase(phase);
    return _rouletteTransition->TransitInAsync();
}

// Prepares everything first, then brings the parts in one after another. The callback is stored at
// once, but throws are ignored until _checkSwipe is set at the end.
Task<> PageBattle::ShowCatchUi(ThrowCallback callback, float pityChance) {
    Prepare(_catchButton);
    // With no catcher in stock the item button still comes in, but disabled.
    SetUsable(_catcherItemButton, !HeldCatchers().empty());
    _swipeCallback = std::move(callback);
    _elementalChart->TransitOutAsync().Forget();
    _catchPityView->Transitable->TransitInAsync().Forget();
    SetPityChance(pityChance);

    co_await ShowWheel(BattlePhase::CatchPhase);
    co_await _catchTargeting->TransitInAsync();
    _battleRouletteView->DoEndlessSpin(_spinSpeed);
    _catchButton->Transitable->TransitInAsync().Forget();
    // The button can be pressed from here, but a press does nothing until its handler is bound
    // after the next wait.
    _catchButton->Button()->SetInteractable(true);
    co_await _catcherItemButton->Transitable->TransitInAsync();

    // The last wait is over, so swipes and both buttons start to count together.
    _checkSwipe = true;
    _catchButton->OnClick(this, &PageBattle::OnCatchClicked);
    _catcherItemButton->OnClick(this, &PageBattle::OnCatchItemClicked);
}

void PageBattle::SetPityChance(float pityChance) {
    _catchPityView->SetBar(pityChance);
}

void PageBattle::SetTargetingPosition(Vec3 worldPosition) {
    // The target lives on the UI canvas, so a position on the stage has to be converted first.
    _catchTargeting->GetNode()->SetWorldPosition(UiRectUtil::WorldToUISpace(worldPosition));
}

void PageBattle::HideCatchUi() {
    // First, so that no tap or swipe throws while the controls move out.
    ClearCatchClick();
    Withdraw(_catcherItemButton);
    // Takes the wheel out along with the button.
    HideTurnUi(_catchButton);
    _catchTargeting->TransitOutAsync().Forget();
}

// Stops throws without moving anything off the screen. Swipes still arrive, as the area stays
// subscribed, and are dropped by the flag.
void PageBattle::ClearCatchClick() {
    _swipeCallback = nullptr;
    _checkSwipe = false;
    _catchButton->ClearOnClick();
    _catcherItemButton->ClearOnClick();
}

void PageBattle::OnCatchClicked() {
    if (!_checkSwipe) return;
    // Disabled before the callback runs, so a second tap cannot throw again. ShowCatchUi makes the
    // button ready for the next throw.
    SetUsable(_catchButton, false);
    _swipeCallback(RandomThrowAngle(), kNoCatcher);
}

void PageBattle::Swiped(Swipe swipe) {
    // Both limits count: 45 and 135 throw, 44 and 136 are ignored.
    if (!_checkSwipe || swipe.Angle < kLeastThrowAngle || swipe.Angle > kMostThrowAngle) return;
    _swipeCallback(swipe.Angle, kNoCatcher);
}

void PageBattle::OnCatchItemClicked() {
    const auto onConfirm = [this](const Ref<PageResourceSelection>& picker) {
        // A reference into the picker, so it is read before the page is closed.
        const ResourceList& selected = picker->SelectedResources();
        // Confirming with nothing selected just closes the picker. Otherwise the first selected
        // catcher's type id goes with a random angle.
        if (!selected.empty()) _swipeCallback(RandomThrowAngle(), selected.front()->TypeId());
        picker->ClosePage();
    };
    PageManager::Instance().OpenPage<PageResourceSelection>({.Title = "ITEM",
                                                             .Info = "Select 1 catcher",
                                                             .Resources = HeldCatchers(),
                                                             .ShowCloseButton = true,
                                                             .ConfirmCallback = {this, onConfirm}},
                                                            PageLayer::Overlay);
}

Task<> PageBattle::MenuButtonClicked() {
    if (_menuOpened) co_return;
    // Stays raised until the dialogue is removed, so further clicks on the menu button do not
    // stack a second one.
    const ScopeGuard opened = RaiseFlag(_menuOpened);

    const DialogueOptions options{
        .Primary = {.Label = "Exit Battle", .Callback = {this, &PageBattle::ExitButtonClicked}},
        .ShowCloseButton = true};
    co_await PageManager::WaitUntilPageIsRemoved(MainApp::Instance().ShowGenericDialogue("Menu", "", options));
}

void PageBattle::ExitButtonClicked() {
    // The page can be open with no battle controller; leaving then goes straight to the lobby.
    if (const Ref<BattleController> controller = BattleController::Instance()) {
        controller->Exit(false);
    } else {
        MainApp::Instance().ExitToLobby();
    }
}

void PageBattle::OnCreate() {
    // Subscribed once for the page, unlike the catch buttons, which are bound for each catch.
    _catchArea->SwipedEvt.Add(this, &PageBattle::Swiped);

    // Taken from the declared fields, so those must be filled in before this runs.
    OpponentInfoPanelRect = _opponent.Animation->GetNode();
    ElementalChartRect = _elementalChart->GetNode();
    SelectPetButtonRect = _selectPetButton->GetNode();
    StartBattleRect = _startBattleButton->GetNode();
    RoundLeftRect = _turnCountWobble->GetNode();
    AttackButtonRect = _attackButton->GetNode();
    DefendButtonRect = _defendButton->GetNode();
    CatchAreaRect = _catchArea->GetNode();
    CatchButtonRect = _catchButton->GetNode();
    ItemButtonRect = _catcherItemButton->GetNode();
    PityBarRect = _catchPityView->GetNode();
}

void PageBattle::TransitInEnded() {
    // Bound after the page has come in, so neither the menu nor the chart can be opened during the
    // transition.
    _menuButton->OnClickAsync(this, &PageBattle::MenuButtonClicked);
    _elementalChartButton->OnClick(this,
                                   [] { PageManager::Instance().OpenPage<PageElementalChart>(PageLayer::Overlay); });
}

void PageBattle::DeclareFields(Fields& fields) {
    // The base page declares its own fields, which would be lost without this call.
    ZorvalaPage::DeclareFields(fields);
    fields.Required("menuButton", _menuButton);
    fields.Required("elementalChartButton", _elementalChartButton);
    fields.Required("autoButton", _autoButton);
    fields.Required("selectPetButton", _selectPetButton);
    fields.Required("startBattleButton", _startBattleButton);
    fields.Required("reselectPetButton", _reselectPetButton);
    fields.Required("attackButton", _attackButton);
    fields.Required("defendButton", _defendButton);
    fields.Required("catchButton", _catchButton);
    fields.Required("catcherItemButton", _catcherItemButton);
    fields.Required("opponent", _opponent);
    fields.Required("player", _player);
    fields.Required("opponentPetNameView", _opponentPetNameView);
    fields.Required("playerPetViewUi", _playerPetViewUi);
    fields.Required("catchPityView", _catchPityView);
    fields.Required("elementalChart", _elementalChart);
    fields.Required("turnCount", _turnCount);
    fields.Required("turnCountWobble", _turnCountWobble);
    fields.Required("titleAnimationView", _titleAnimationView);
    fields.Required("rouletteView", _battleRouletteView);
    fields.Required("rouletteTransition", _rouletteTransition);
    fields.Required("catchTargeting", _catchTargeting);
    fields.Required("catchArea", _catchArea);
    fields.Required("autoOnVisual", _autoOnVisual);
    fields.Required("multiplierHolder", _multiplierHolder);
    fields.Required("multiplierLabel", _multiplierLabel);
    fields.Required("spinSpeed", _spinSpeed);
}

void PageBattle::Fighter::DeclareFields(Fields& fields) {
    fields.Required("animation", Animation);
    fields.Required("hpBar", HpBar);
    fields.Required("icons", Icons);
}

}  // namespace Zorvala
