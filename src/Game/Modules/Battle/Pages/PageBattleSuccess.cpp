/*
 * Fills the victory page from its parameter as the page starts to come in. The presence of a ball
 * decides between two layouts, the caught pet or the collected resources, and the chosen branch
 * adds its own animation to the shared group. A dungeon, if given, adds its info view on top of
 * either layout and may bring up the retry button. Both buttons end in callbacks supplied by the
 * caller.
 */
#include "Game/Modules/Battle/Pages/PageBattleSuccess.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Ui/Image.h"
#include "Game/Common/Rewards/CollectResourceAnimation.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/InstancePet.h"
#include "Game/Modules/Battle/Roulette/RouletteOption.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItem.h"
#include "Game/Modules/Dungeon/DailyDungeonInfoView.h"
#include "Game/UiAnimation/AnimationGroup.h"

namespace Zorvala {

namespace {

constexpr int kNoTopMenuPause = -1;

}  // namespace

ZORVALA_COMPONENT(PageBattleSuccess);

void PageBattleSuccess::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("homeButton", _homeButton);
    fields.Required("retryButton", _retryButton);
    fields.Required("petImage", _petImage);
    fields.Required("ballImage", _ballImage);
    fields.Required("ballAnimation", _ballAnimation);
    fields.Required("animation", _animation);
    fields.Required("resourceHolder", _resourceHolder);
    fields.Required("resourceAnimation", _resourceAnimation);
    fields.Required("dailyDungeonInfoView", _dailyDungeonInfoView);
    fields.Optional("sfxCheer", _sfxCheer);
}

void PageBattleSuccess::TransitInStarted() {
    const PageBattleSuccessParam& result = Data().Data;
    // Hidden by default; ShowDungeon brings it back when another run is possible.
    _retryButton->SetActive(false);
    _homeButton->OnClick(this, &PageBattleSuccess::HomeClicked);

    _ballAnimation->SetActive(static_cast<bool>(result.RouletteOption));
    _resourceHolder->SetActive(!result.RouletteOption);
    if (result.RouletteOption) {
        ShowCatch(result);
    } else {
        ShowRewards(result.Resources);
    }
    if (result.Dungeon) ShowDungeon(result.Dungeon);

    ZorvalaPage::TransitInStarted();
    if (_sfxCheer) _sfxCheer->Play();
}

// Needs both the pet and the ball, as neither is checked here.
void PageBattleSuccess::ShowCatch(const PageBattleSuccessParam& result) {
    _petImage->SetSprite(result.Pet->IconAddress340());

    const RouletteOption& ball = *result.RouletteOption;
    if (ball.OptionItem) _ballImage->SetSprite(ball.OptionItem->LargeIcon);
    // Comes second on purpose of order: when the ball has both kinds of item, this sprite replaces
    // the one set above.
    if (ball.InstanceRouletteItem) _ballImage->SetSprite(ball.InstanceRouletteItem->LargeIconAddress());
    _animation->Animations().push_back(_ballAnimation);
}

void PageBattleSuccess::ShowRewards(const ResourceList& resources) {
    _animation->Animations().push_back(_resourceAnimation);
    _resourceAnimation->SetResources(RewardDisplay::FromResources(resources), kNoTopMenuPause);
}

void PageBattleSuccess::ShowDungeon(const Ref<InstanceDungeon>& dungeon) {
    _dailyDungeonInfoView->SetActive(true);
    _dailyDungeonInfoView->SetUi(dungeon);
    // Another run needs a key or an ad that can still be watched. With neither, the info view
    // shows but the retry button stays hidden and without a handler.
    if (!dungeon->HasKey() && !dungeon->CanWatchAds()) return;
    _retryButton->SetActive(true);
    _retryButton->OnClick(this, &PageBattleSuccess::RetryClicked);
}

void PageBattleSuccess::HomeClicked() {
    // The flag is set before the callback runs, so a second press cannot run it again.
    if (!std::exchange(_homeClicked, true)) Data().Data.Callback();
}

void PageBattleSuccess::RetryClicked() {
    if (!std::exchange(_retryClicked, true)) Data().Data.RetryCallback();
}

}  // namespace Zorvala
