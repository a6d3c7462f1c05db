#include "Engine/Ui/ProgressBar.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/Gachapon/PageAutoRollBlocker.h"
#include "Game/Modules/MainMenu/MainMenuView.h"

namespace Zorvala {

void GachaponController::SetAutoRoll(bool value, bool forceCloseAutoRollBlocker) {
    _autoRoll = value;
    GachaponInventory::Instance().SetIsAutoMode(value);
    value ? Menu()->PlayRollChargeVfx() : Menu()->StopRollChargeVfx();
    UpdateAutoRollUi(forceCloseAutoRollBlocker);
}

void GachaponController::ToggleAuto() {
    _autoRoll = !_autoRoll;
    GachaponInventory::Instance().SetIsAutoMode(_autoRoll);
    // Switched on, the charge waits for the next roll's hold or squeeze.
    if (!_autoRoll) Menu()->StopRollChargeVfx();
    UpdateAutoRollUi(false);
}

void GachaponController::UpdateAutoRollUi(bool forceCloseAutoRollBlocker) {
    if (_autoSlider) _autoSlider->SetValue(_autoRoll ? 1 : 0);
    if (_autoRoll) return Menu()->SetAutoMode();
    CloseAutoRollBlocker(forceCloseAutoRollBlocker);
    Menu()->UnsetAutoMode();
}

void GachaponController::CheckAutoRoll() {
    // A check during the squeeze before an automatic roll belongs to that roll: a second squeeze would pay a second.
    if (IsRolling() || _autoSqueeze.IsActive() || !_gachapon) return;
    UpdateAutoRollUi(false);
    if (!_autoRoll) return;

    if (!GachaponInventory::CanRoll(_gachapon, _currentRollMultiplier)) {
        ToggleAuto();
        if (IsOutOfRolls()) MainApp::Instance().ShowOutOfRollBundle();
        return;
    }
    DoEmote(kRollEmoteTicks);
    Menu()->RollButtonInAnimation();
    Squeeze(_holdDuration / 2);
    // A timer of its own, since a finger on the body takes the squeeze's tween over. Once the squeeze has begun, the
    // roll follows even if auto roll is switched off meanwhile.
    _autoSqueeze = Tween::Number(this, 0, 1, _holdDuration / 2, [](float) {
                   }).OnComplete({this, [this] { DoSummon(_currentRollMultiplier).Forget(); }});
}

Task<> GachaponController::ShowAutoRollBlocker() {
    if (PageManager::Instance().PageController()->ContainsType<PageAutoRollBlocker>()) co_return;
    _autoRollBlockerModel = PageManager::Instance().OpenPage<PageAutoRollBlocker>(PageLayer::Top);
    co_await PageManager::WaitUntilPageTransitedIn(_autoRollBlockerModel);
}

void GachaponController::CloseAutoRollBlocker(bool ignoreRollingFlag) {
    if (IsRolling() && !ignoreRollingFlag) return;
    if (const PageHandle blocker = std::exchange(_autoRollBlockerModel, nullptr))
        PageManager::Instance().ClosePage(blocker);
}

}  // namespace Zorvala
