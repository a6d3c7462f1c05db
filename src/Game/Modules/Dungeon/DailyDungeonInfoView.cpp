/*
 * Fills a dungeon's card with its name, progress, lock state and the price of entry. Each part is
 * optional and tested before use, so layouts with different parts can share this class. SetUi
 * writes the general parts, then leaves the lock to SetLock and the choice between key and ad to
 * SetCost. The dungeon must not be null.
 */
#include "Game/Modules/Dungeon/DailyDungeonInfoView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/FrameColors.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/InstanceResource.h"

namespace Zorvala {

ZORVALA_COMPONENT(DailyDungeonInfoView);

void DailyDungeonInfoView::DeclareFields(Fields& fields) {
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("levelCompleteCountLabel", _levelCompleteCountLabel);
    fields.Optional("bannerImage", _bannerImage);
    fields.Optional("lockedVisual", _lockedVisual);
    fields.Optional("lockLabel", _lockLabel);
    fields.Optional("unlockedVisuals", _unlockedVisuals);
    fields.Optional("frames", _frames);
    fields.Optional("dungeonCost", _dungeonCost);
    fields.Optional("keyIcon", _keyIcon);
    fields.Optional("adsVisuals", _adsVisuals);
    fields.Optional("adIcon", _adIcon);
    fields.Optional("enterButton", _enterButton);
}

void DailyDungeonInfoView::SetUi(const Ref<InstanceDungeon>& dungeon) {
    // The image loads without being waited for, so the rest of the card is filled in right away.
    if (_bannerImage) _bannerImage->SetAddressableImage(dungeon->BannerImageAddress()).Forget();
    if (_nameLabel) _nameLabel->SetText(dungeon->DungeonName());
    if (_levelCompleteCountLabel)
        _levelCompleteCountLabel->SetText(Format("{0}/{1}", dungeon->CompletedCount(), dungeon->TotalLevel()));
    TintFrames(_frames, dungeon->FrameColors());
    SetLock(*dungeon);
    SetCost(*dungeon);
}

void DailyDungeonInfoView::SetLock(const InstanceDungeon& dungeon) {
    if (_lockedVisual) _lockedVisual->SetActive(!dungeon.IsUnlocked());
    // An unbound list is simply empty, so it needs no test of its own.
    for (const Ref<Node>& visual : _unlockedVisuals) visual->SetActive(dungeon.IsUnlocked());
    if (_lockLabel)
        _lockLabel->SetText(Format("Unlocked at <color=#ffb541>Stage {0}</color>", dungeon.GachaponIdRequirement()));
}

void DailyDungeonInfoView::SetCost(const InstanceDungeon& dungeon) {
    // An ad is the price only when no key is left. With a key, the key is shown and the button
    // works; with neither, the key is still shown, but the button is disabled.
    const bool costsAnAd = !dungeon.HasKey() && dungeon.CanWatchAds();
    for (const Ref<Node>& visual : _adsVisuals) visual->SetActive(costsAnAd);
    if (_enterButton) _enterButton->SetDisabled(!dungeon.HasKey() && !dungeon.CanWatchAds());
    if (_keyIcon) {
        _keyIcon->SetActive(!costsAnAd);
        // The icon is set even while hidden behind the ad, so a dungeon needs a key cost wherever
        // this part is bound.
        _keyIcon->SetAddressableImage(dungeon.KeyCost()->IconAddress340()).Forget();
    }

    // This return must stay below the other parts, which have to be updated even on a card without
    // a cost view.
    if (!_dungeonCost) return;
    if (costsAnAd) {
        _dungeonCost->SetSprite(_adIcon);
        // The counter follows the chosen price: ads here, keys in the other branch, each as
        // current over maximum.
        _dungeonCost->SetQuantity(Format("{0}/{1}", dungeon.CurrentAdsCount(), dungeon.MaxAdsCount()));
    } else {
        _dungeonCost->SetUi(dungeon.KeyCost());
        _dungeonCost->SetQuantity(Format("{0}/{1}", dungeon.CurrentKeyCount(), dungeon.MaxKeyCount()));
    }
}

}  // namespace Zorvala
