#include "Game/Modules/FeatureUnlock/BaseFeatureUnlockButton.h"

#include "Base/Format.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Util/ScreenTapDetector.h"
#include "Schema/Tables/DFeatureUnlock.h"

namespace Zorvala {

void BaseFeatureUnlockButton::DeclareFields(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("animator", _animator);
    fields.Optional("unlockSfx", _unlockSfx);
    fields.Required("tooltipHolder", _tooltipHolder);
    fields.Required("toolTipVisual", _toolTipVisual);
    fields.Required("toolTipLabel", _toolTipLabel);
    fields.Required("button", _zorvalaButton);
}

void BaseFeatureUnlockButton::OnCreate() {
    _zorvalaButton->OnClick(this, &BaseFeatureUnlockButton::ShowToolTip);
    HideToolTip();
}

void BaseFeatureUnlockButton::SetUnlock(FeatureUnlockType unlockType) {
    _unlockType = unlockType;
    Refresh();
}

void BaseFeatureUnlockButton::SetUnlock() {
    SetNextUnlock();
    Refresh();
}

void BaseFeatureUnlockButton::Refresh() {
    const bool isDescribed = DFeatureUnlock::GetEntityByKeyFeatureUnlockType(_unlockType) != nullptr;
    SetActive(isDescribed);
    if (isDescribed) _icon->SetSprite(FeatureUnlockManager::FeatureUnlockIconSmall(_unlockType));
}

void BaseFeatureUnlockButton::PlayBreakAnimation() {
    _animator->SetTrigger("Break");
    if (_unlockSfx) _unlockSfx->Play();
}

void BaseFeatureUnlockButton::Restore() {
    _animator->SetTrigger("Restore");
}

void BaseFeatureUnlockButton::ShowToolTip() {
    const DFeatureUnlock* row = DFeatureUnlock::GetEntityByKeyFeatureUnlockType(_unlockType);
    if (!row) return HideToolTip();

    const FeatureUnlockManager& unlocks = FeatureUnlockManager::Instance();
    const int stars = unlocks.GetFeatureUnlockMilestoneStarCountRequirement(_unlockType);
    const int requirement = stars > 0 ? stars : unlocks.GetGachaponRequirementForUnlock(_unlockType).GachaponId;

    MainCanvas()->ScreenTapDetector->OnAllTap.AddUnique(this, &BaseFeatureUnlockButton::HideToolTip);
    _tooltipHolder->SetActive(true);
    _toolTipVisual->SetSprite(FeatureUnlockManager::FeatureUnlockIcon(_unlockType));
    _toolTipLabel->SetText(Format(row->SFeatureUnlockDesciption(), row->SFeatureUnlockName(), requirement));
}

void BaseFeatureUnlockButton::HideToolTip() {
    if (MainCanvas()) MainCanvas()->ScreenTapDetector->OnAllTap.Remove(this, &BaseFeatureUnlockButton::HideToolTip);
    _tooltipHolder->SetActive(false);
}

}  // namespace Zorvala
