/*
 * Shows a boss pet for a set time, then closes by itself while the pet flies to the boss button of
 * the left menu. The pet is loaded before the page moves in, the end of that move starts the
 * closing timer, and the way out plays the flight before the page's own transition.
 */
#include "Game/Modules/Collection/PageBossAppearAnimation.h"

#include "Engine/Core/Wait.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstancePet.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/MainMenu/MainLeftMenuView.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageBossAppearAnimation);

void PageBossAppearAnimation::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("petViewUi", _petViewUi);
    fields.Required("petViewHolder", _petViewHolder);
    fields.Required("targetPosition", _targetPosition);
    fields.Required("holderFade", _holderFade);
    fields.Required("appearDuration", _appearDuration);
    fields.Required("flyOutScale", _flyOutScale);
    fields.Required("flyOutDuration", _flyOutDuration);
    fields.Required("wobbleDelay", _wobbleDelay);
}

Task<> PageBossAppearAnimation::TransitInAsync() {
    _petViewUi->SetPet(Data().Data);
    // Holds the page back until the pet can be seen; otherwise it could move in empty.
    co_await WaitUntil([this] { return _petViewUi->Loaded(); }, Lifetime());
    co_await ZorvalaPage::TransitInAsync();
}

void PageBossAppearAnimation::TransitInEnded() {
    ZorvalaPage::TransitInEnded();
    CloseLaterAsync().Forget();
}

Task<> PageBossAppearAnimation::CloseLaterAsync() {
    co_await DelaySeconds(_appearDuration, Lifetime());
    ClosePage();
}

Task<> PageBossAppearAnimation::WobbleLaterAsync() {
    co_await DelaySeconds(_wobbleDelay, Lifetime());
    MainCanvas()->MainLeftMenuView->WobbleBossButton();
}

Task<> PageBossAppearAnimation::TransitOutAsync() {
    // The button moves with the screen's shape.
    _targetPosition->SetWorldPosition(MainCanvas()->MainLeftMenuView->BossIconHolder->WorldPosition());

    // The fade, the scaling and the wobble timer are not awaited, so they run beside the move,
    // which alone sets the length of the flight. The wobble delay counts from the start: with a
    // delay of 0.4 and a flight of 0.5, the button wobbles 0.1 seconds before the pet lands.
    _holderFade->TransitOutAsync().Forget();
    Tween::Scale(_petViewHolder, _flyOutScale, _flyOutDuration, Ease::InOutQuad);
    WobbleLaterAsync().Forget();
    co_await Tween::Move(_petViewHolder, _targetPosition->WorldPosition(), _flyOutDuration, Ease::InOutQuad);
    FeatureUnlockManager::Instance().ActivateFeatureUnlock();
    co_await ZorvalaPage::TransitOutAsync();
}

}  // namespace Zorvala
