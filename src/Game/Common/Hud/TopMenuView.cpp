/*
 * Turns the player's holdings into the numbers on the top bar. Change events and ResumeUpdate lead
 * to the short UpdateResource, which reads the holdings and hands them to the long one; that one
 * writes the numbers at once or counts to them with tweens. The Show methods also store what they
 * show in the public amounts, from which the next count starts. Pause ids stop only the event
 * handlers, so a direct call to UpdateResource still redraws while an id is held.
 */
#include "Game/Common/Hud/TopMenuView.h"

#include <cmath>
#include "Base/Format.h"
#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Core/World.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/ShieldPanelView.h"
#include "Game/Common/Hud/SimpleTooltip.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/AvatarView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Community/PageProfile.h"
#include "Game/Modules/FeatureUnlock/FeatureGate.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Util/ScreenTapDetector.h"

namespace Zorvala {

namespace {

constexpr int kPauseIdLimit = 100000;

int HeldCount(ItemType itemType) {
    return TopMenuView::ToCount(ZorvalaResourceManager::Instance().GetItemQuantity(itemType));
}

}  // namespace

ZORVALA_COMPONENT(TopMenuView);

void TopMenuView::DeclareFields(Fields& fields) {
    fields.Required("avatar", _avatar);
    fields.Optional("avatar2", _avatar2);
    fields.Optional("profileButton", _profileButton);
    fields.Optional("starBar", _starBar);
    fields.Optional("starLabel", _starLabel);
    fields.Optional("goldLabel", _goldLabel);
    fields.Optional("gemLabel", _gemLabel);
    fields.Optional("shieldLabel", _shieldLabel);
    fields.Optional("shieldPanel", _shieldPanel);
    fields.Required("addGoldButton", _addGoldButton);
    fields.Optional("addGemButton", _addGemButton);
    fields.Optional("updateOnStart", _updateOnStart);
    fields.Optional("disableEvt", _disableEvt);
    fields.Optional("minStarProgressOffset", _minStarProgressOffset);
}

void TopMenuView::OnCreate() {
    if (_profileButton) _profileButton->OnClick(this, &TopMenuView::ProfileClicked);
    if (_addGemButton) _addGemButton->OnClick(this, &TopMenuView::AddGemClicked);
    _addGoldButton->OnClick(this, &TopMenuView::AddGoldClicked);
    AccountManager::Instance().PlayerProfileUpdatedEvt.Add(this, &TopMenuView::InstanceOnPlayerProfileUpdatedEvt);
    HookTapDetector();
}

void TopMenuView::Start() {
    // With _disableEvt set, the numbers move only through calls to UpdateResource and
    // ResumeUpdate. The avatar still follows its profile event, which OnCreate has hooked.
    if (!_disableEvt) {
        auto& resources = ZorvalaResourceManager::Instance();
        resources.ResourceAddedEvt.Add(this, &TopMenuView::OnResourceUpdatedEvt);
        resources.ResourceRemovedEvt.Add(this, &TopMenuView::OnResourceUpdatedEvt);
        AccountManager::Instance().PlayerUpdatedEvt.Add(this, &TopMenuView::OnPlayerUpdatedEvt);
    }
    if (_updateOnStart) UpdateResource();
}

// Hooks the tap detector now if the main canvas exists, or else waits for the event that announces
// the canvas and runs again from there.
void TopMenuView::HookTapDetector() {
    if (MainCanvas()) {
        MainCanvas()->ScreenTapDetector->OnAllTap.AddUnique(this, &TopMenuView::OnAllTap);
    } else {
        MainApp::Instance().MainUiCanvasSetEvt.AddUnique(this, &TopMenuView::HookTapDetector);
    }
}

int TopMenuView::ToCount(int64_t quantity) {
    // The clamp works on 64 bits, before the cast, so that 3,000,000,000 becomes 2,147,483,647 and
    // does not wrap to a negative number.
    return static_cast<int>(std::clamp<int64_t>(quantity, INT32_MIN, INT32_MAX));
}

void TopMenuView::UpdateResource(float duration, bool syncHud) {
    UpdateResource(HeldCount(ItemType::Gold), HeldCount(ItemType::Gem), HeldCount(ItemType::GachaponShield),
                   InstancePlayer::CurrentStars(), duration, syncHud);
}

void TopMenuView::UpdateResource(int gold, int gem, int shield, int star, float duration, bool syncHud) {
    // Counts still running must end before new values are shown, or their next step would write an
    // old number over the new one.
    for (const Tween* tween : {&_goldTween, &_gemTween, &_starTween, &_shieldTween}) tween->Kill();

    if (duration > 0) {
        // Each count starts from the amount on display, so a call in the middle of a count goes on
        // from the number reached. Only the gem and shield counts pass syncHud on, and the fly-out
        // layer is then synced at each of their steps.
        _starTween = CountTo(&TopMenuView::ShowStar, StarAmount, star, duration, false);
        _goldTween = CountTo(&TopMenuView::ShowGold, GoldAmount, gold, duration, false);
        _gemTween = CountTo(&TopMenuView::ShowGem, GemAmount, gem, duration, syncHud);
        _shieldTween = CountTo(&TopMenuView::ShowShield, ShieldAmount, shield, duration, syncHud);
        return;
    }
    ShowStar(star);
    ShowGold(gold);
    ShowGem(gem);
    ShowShield(shield);
    if (syncHud) SyncFlyOutLayer();
}

// Counting from 100 to 200 writes 150 at progress 0.5, and exactly 200 at progress 1. The
// difference is taken in double because the distance between two int values can be too large for
// an int.
Tween TopMenuView::CountTo(Writer show, int from, int to, float duration, bool syncHud) {
    // The progress is tweened, not the number: a float cannot hold every amount of gold.
    const auto step = [=, this](float progress) {
        (this->*show)(static_cast<int>(std::nearbyint(from + (static_cast<double>(to) - from) * progress)));
        if (syncHud) SyncFlyOutLayer();
    };
    return Tween::Number(this, 0, 1, duration, step, Ease::OutCubic);
}

void TopMenuView::ShowStar(int star) {
    // Without a label the star bar and StarAmount stay as they are too.
    if (!_starLabel) return;
    _starLabel->SetText(ToString(star, "N0"));
    StarAmount = star;
    if (!_starBar) return;
    const int cap = AchievementManager::Instance().GetCurrentMilestoneTotal();
    const float progress = cap > 0 ? static_cast<float>(star) / static_cast<float>(cap) : 0;
    // The offset is the part of the bar that is filled even at no stars. With an offset of 0.25,
    // 50 stars of 200 give 0.25 + 0.25 * 0.75 = 0.4375. A cap of zero or less counts as no
    // progress.
    _starBar->SetValue(_minStarProgressOffset + progress * (1 - _minStarProgressOffset));
}

void TopMenuView::ShowGold(int gold) {
    if (!_goldLabel) return;
    _goldLabel->SetText(ToString(gold, "N0"));
    GoldAmount = gold;
}

void TopMenuView::ShowGem(int gem) {
    if (!_gemLabel) return;
    _gemLabel->SetText(ToString(gem, "N0"));
    GemAmount = gem;
}

// Unlike the other three, this stores its amount even when there is no label, since the panel may
// show it instead. The cap is read anew at each call, so a changed cap appears with the next
// redraw.
void TopMenuView::ShowShield(int shield) {
    const int cap = ItemInventory::Instance().GetShieldLimitCap();
    if (_shieldLabel) _shieldLabel->SetText(Format("{0:N0}/{1}", shield, cap));
    if (_shieldPanel) {
        _shieldPanel->SetShieldCount(shield);
        _shieldPanel->SetShieldCap(cap);
    }
    ShieldAmount = shield;
}

void TopMenuView::SyncFlyOutLayer() {
    MainCanvas()->CollectResourceView->SyncHud(*this);
}

void TopMenuView::SetAvatar() {
    const auto profile = AccountManager::Instance().PlayerProfile();
    if (!profile) return;
    _avatar->SetUi(profile);
    if (_avatar2) _avatar2->SetUi(profile);
}

int TopMenuView::PauseUpdate() {
    int id = 0;
    // Draws again until the id is not in use. ResumeUpdate erases every entry equal to its id, so
    // two holders with the same one would both be released by the first. Ids start at 1 and so
    // never equal TopMenuPause::kNone.
    do {
        id = World::Get<CosmeticRandom>().Range(1, kPauseIdLimit);
    } while (std::ranges::count(_pauseUpdate, id) > 0);
    _pauseUpdate.push_back(id);
    return id;
}

void TopMenuView::ResumeUpdate(int id, float duration) {
    std::erase(_pauseUpdate, id);
    // Changes that came during the pause were dropped, not queued, so the holdings are read afresh
    // here. With ids 7 and 12 held, giving back 7 redraws nothing and giving back 12 does.
    if (!IsPaused()) UpdateResource(duration);
}

void TopMenuView::ProfileClicked() {
    if (const auto player = InstancePlayer::Current()) PageProfile::Open(player->Uid());
}

void TopMenuView::AddGoldClicked() {
    if (IsFeatureOpen(FeatureUnlockType::Shop)) return PageManager::Instance().OpenIapShop();

    const int stars =
        FeatureUnlockManager::Instance().GetFeatureUnlockMilestoneStarCountRequirement(FeatureUnlockType::Shop);
    // While the shop is locked, the button explains how many stars open it; without a positive
    // requirement it does nothing.
    if (stars > 0)
        _addGoldButton->Tooltip->ShowToolTip(Format("Reach<sprite name=star_blue_backing>{0} to unlock!", stars));
}

void TopMenuView::AddGemClicked() {
    PageManager::Instance().OpenIapShop();
}

void TopMenuView::OnAllTap() {
    _addGoldButton->Tooltip->HideTooltip();
}

void TopMenuView::OnResourceUpdatedEvt(const Ref<InstanceResource>& resource, int64_t) {
    if (!IsPaused() && CollectResourceView::IsCurrency(resource)) UpdateResource();
}

void TopMenuView::OnPlayerUpdatedEvt() {
    if (!IsPaused()) UpdateResource();
}

void TopMenuView::InstanceOnPlayerProfileUpdatedEvt(const Ref<InstanceProfile>& profile) {
    // Profiles of other players are ignored, as is a null one.
    if (profile && AccountManager::Instance().IsUser(profile->Uid())) SetAvatar();
}

}  // namespace Zorvala
