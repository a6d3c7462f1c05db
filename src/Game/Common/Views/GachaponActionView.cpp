/*
 * Shows a machine as current, available or locked, and passes clicks on as events. SetUi works out
 * the state and keeps it with the machine; the click handler, added once in OnCreate, reads both
 * later. After the active machine changes, SetUi has to run again for the rows concerned.
 */
#include "Game/Common/Views/GachaponActionView.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/Manager/GachaponInventory.h"

namespace Zorvala {

ZORVALA_COMPONENT(GachaponActionView);

void GachaponActionView::DeclareFields(Fields& fields) {
    fields.Required("buttonChange", _buttonChange);
    fields.Required("changeHolder", _changeHolder);
    fields.Required("buttonDisabled", _buttonDisabled);
    fields.Required("unlockRequirementLabel", _unlockRequirementLabel);
    fields.Optional("buttonBuy", _buttonBuy);
    fields.Optional("lockPanel", _lockPanel);
    fields.Optional("unlockPanel", _unlockPanel);
}

void GachaponActionView::OnCreate() {
    _buttonChange->OnClick(this, &GachaponActionView::ChangeClicked);
}

void GachaponActionView::ChangeClicked() {
    (_isCurrent ? CurrentClickedEvt : ChangeClickedEvt)(_gachapon);
}

void GachaponActionView::SetUi(Ref<InstanceGachapon> gachapon) {
    _gachapon = std::move(gachapon);
    const Ref<InstanceGachapon>& active = GachaponInventory::Instance().CurrentActive();
    // Compares by Uid, so another object for the same machine still counts as current. With no
    // active machine, none is.
    _isCurrent = active && active->Uid() == _gachapon->Uid();

    const bool unlocked = _gachapon->Unlocked();
    if (_lockPanel) _lockPanel->SetActive(!unlocked);
    if (_unlockPanel) _unlockPanel->SetActive(unlocked);
    // Hidden in either state.
    if (_buttonBuy) _buttonBuy->SetActive(false);
    _buttonDisabled->SetActive(!unlocked);
    _buttonChange->SetActive(unlocked);
    _changeHolder->SetActive(unlocked);
    if (unlocked) {
        _buttonChange->SetLabel(_isCurrent ? "CURRENT" : "CHANGE");
    } else {
        _buttonDisabled->SetLabel("");
        _unlockRequirementLabel->SetText("LOCKED");
    }
}

}  // namespace Zorvala
