#include "Game/Modules/Gachapon/PageAutoRollBlocker.h"

#include "Engine/Input/HitTest.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Util/ScreenTapDetector.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageAutoRollBlocker);

void PageAutoRollBlocker::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("button", _button);
}

void PageAutoRollBlocker::OnCreate() {
    _button->OnClick(this, &PageAutoRollBlocker::BlockerClicked);
    MainCanvas()->ScreenTapDetector->OnAllTap.Add(this, &PageAutoRollBlocker::TappedElsewhere);
}

void PageAutoRollBlocker::OnDestroy() {
    if (!MainApp::Quitting() && MainCanvas()) {
        MainCanvas()->ScreenTapDetector->OnAllTap.Remove(this, &PageAutoRollBlocker::TappedElsewhere);
    }
}

// Only the screen's input blocker: a dialogue or a page above this one takes its own taps.
void PageAutoRollBlocker::TappedElsewhere(Vec2 screenPoint) {
    const auto machine = GachaponController::Instance();
    if (!machine || !machine->IsAutoRoll()) return;
    const Ref<Node> hit = HitTest(screenPoint);
    if (hit && hit->IsWithin(MainCanvas()->UiBlockerView->GetNode().Get())) BlockerClicked();
}

void PageAutoRollBlocker::BlockerClicked() {
    // During a roll the page must stay on the stack, or the reward pages above it would close with it.
    TransitOutAsync().Forget();
    if (const auto machine = GachaponController::Instance()) machine->SetAutoRoll(false, false);
}

}  // namespace Zorvala
