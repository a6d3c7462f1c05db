/*
 * Plays two lobby tutorials, one for the daily dungeons and one for the trials. Both stop at once
 * if BeginInLobby fails, and close the open pages before showing anything. The dungeon tutorial
 * continues from the boss animation to the unlock announcement, then opens the selection page and
 * the detail page of its first row.
 */
#include "Game/Modules/Tutorial/DailyDungeonTutorialPlayer.h"

#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Modules/Dungeon/PageDungeonDetail.h"
#include "Game/Modules/Dungeon/PageDungeonSelection.h"
#include "Game/Modules/FeatureUnlock/PageFeatureUnlock.h"
#include "Game/Modules/MainMenu/MainMenuView.h"

namespace Zorvala {

Task<> DailyDungeonTutorialPlayer::StartTutorialAsync(Ref<InstancePet> showBossAppearAnimationPet) {
    if (!BeginInLobby()) co_return;
    co_await TutorialManager::CloseAllPageUntilLobby();
    co_await TutorialManager::ShowBossAppearAnimation(showBossAppearAnimationPet);
    co_await AnnounceAsync();
    co_await OpenFirstDungeonAsync();
}

Task<> DailyDungeonTutorialPlayer::AnnounceAsync() {
    co_await TutorialManager::PlayStageUnlockBreakButton(FeatureUnlockType::DailyDungeonGold);
    const PageHandle announcement = PageManager::Instance().OpenPage<PageFeatureUnlockDailyDungeon>(PageLayer::Overlay);
    co_await PageManager::WaitUntilPageTransitedIn(announcement);
    // Done while the announcement is fully in, before the wait for it to leave.
    TutorialManager::RestoreStageUnlockButton();
    co_await PageManager::WaitUntilPageTransitedOut(announcement);
}

Task<> DailyDungeonTutorialPlayer::OpenFirstDungeonAsync() {
    co_await TutorialManager::ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->TrialsButtonRect);
    PageManager& pages = PageManager::Instance();
    const auto list = co_await PageManager::WaitUntilPageTransitedIn<PageDungeonSelection>(
        pages.OpenPage<PageDungeonSelection>(PageLayer::Overlay));
    // Without the page, or with row 0 out of sight, the tutorial ends here.
    const Ref<DungeonListItemView> first = list ? list->GetListItemView(0) : nullptr;
    if (!first) co_return;

    // Taken before the wait for the tap, so the detail page gets the dungeon that was pointed at
    // even if the row is refilled meanwhile.
    const Ref<InstanceDungeon> dungeon = first->Model;
    co_await TutorialManager::ShowSimpleMaskedPointerTap(first->GetNode(), {.Opacity = _overlayOpacity});
    co_await PageManager::WaitUntilPageTransitedIn(
        pages.OpenSimpleZorvalaPage<PageDungeonDetail>(dungeon, PageLayer::Overlay));
}

Task<> TrialTutorialPlayer::StartTutorialAsync() {
    if (!BeginInLobby()) co_return;
    co_await TutorialManager::CloseAllPageUntilLobby();
    co_await TutorialManager::ShowFeatureUnlockAnimation(FeatureUnlockType::Trial);
}

}  // namespace Zorvala
