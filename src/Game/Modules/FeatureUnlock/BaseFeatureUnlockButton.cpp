/*
 * Shows the icon of one locked feature and, on a tap, a tooltip with the condition that opens it.
 * The feature is set directly or chosen by a subclass through SetNextUnlock, and either way
 * Refresh then picks the icon or hides the whole teaser. The tooltip has its own sprite list, and
 * while open it listens for the next tap on the screen to close itself.
 */
#include "Game/Modules/FeatureUnlock/BaseFeatureUnlockButton.h"

#include "Base/Format.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Modules/FeatureUnlock/FeatureName.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Util/ScreenTapDetector.h"
#include "Schema/Tables/DFeatureUnlock.h"

namespace Zorvala {

void BaseFeatureUnlockButton::DeclareFields(Fields& fields) {
    fields.Required("unlockIcons", _unlockIcons);
    fields.Required("icon", _icon);
    fields.Required("animator", _animator);
    fields.Optional("unlockSfx", _unlockSfx);
    fields.Required("tooltipHolder", _tooltipHolder);
    fields.Required("toolTipVisual", _toolTipVisual);
    fields.Required("toolTipLabel", _toolTipLabel);
    fields.Required("tooltipVisuals", _tooltipVisuals);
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
    // The virtual call must come before Refresh, which reads the feature it chooses. The base
    // version chooses None, which hides the teaser.
    SetNextUnlock();
    Refresh();
}

std::string BaseFeatureUnlockButton::SpriteOf(const std::vector<std::string>& sprites, FeatureUnlockType type) {
    const auto index = static_cast<size_t>(type);
    // The feature's number is the index, so with three entries number 2 gives the last one and
    // number 3 gives nothing. A negative number turns into a huge index and is caught by the same
    // test.
    if (type == FeatureUnlockType::None || index >= sprites.size() || sprites[index] == "-") return {};
    return sprites[index];
}

void BaseFeatureUnlockButton::Refresh() {
    const std::string sprite = SpriteOf(_unlockIcons, _unlockType);
    SetActive(!sprite.empty());
    if (!sprite.empty()) _icon->SetSprite(sprite);
}

void BaseFeatureUnlockButton::PlayBreakAnimation() {
    _animator->SetTrigger("Break");
    // The sound is an optional field, so a teaser may have none.
    if (_unlockSfx) _unlockSfx->Play();
}

void BaseFeatureUnlockButton::Restore() {
    _animator->SetTrigger("Restore");
}

void BaseFeatureUnlockButton::ShowToolTip() {
    const std::string picture = SpriteOf(_tooltipVisuals, _unlockType);
    if (picture.empty()) return _tooltipHolder->SetActive(false);

    // AddUnique keeps repeated taps on the teaser from subscribing the handler more than once.
    MainCanvas()->ScreenTapDetector->OnAllTap.AddUnique(this, &BaseFeatureUnlockButton::HideToolTip);
    _tooltipHolder->SetActive(true);
    _toolTipVisual->SetSprite(picture);

    const DFeatureUnlock* row = FeatureUnlockRow(_unlockType);
    if (!row) return;
    const FeatureUnlockManager& unlocks = FeatureUnlockManager::Instance();
    const int stars = unlocks.GetFeatureUnlockMilestoneStarCountRequirement(_unlockType);
    // Stars take precedence; only a feature without a star count falls back to its machine. The
    // description is the pattern, with the name as {0} and this number as {1}: 25 stars give 25,
    // while machine 3 at level 5 gives 3.
    const int requirement = stars >= 1 ? stars : unlocks.GetGachaponRequirementForUnlock(_unlockType).GachaponId;
    _toolTipLabel->SetText(Format(row->SFeatureUnlockDesciption(), row->SFeatureUnlockName(), requirement));
}

void BaseFeatureUnlockButton::HideToolTip() {
    // OnCreate calls this too, when there may be no canvas yet and nothing has been subscribed.
    if (MainCanvas()) MainCanvas()->ScreenTapDetector->OnAllTap.Remove(this, &BaseFeatureUnlockButton::HideToolTip);
    _tooltipHolder->SetActive(false);
}

}  // namespace Zorvala
