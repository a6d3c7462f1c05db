#include "Game/Modules/Tutorial/DailyDungeonTutorialPlayer.h"

#include "Game/Core/MainUiCanvas.h"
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
    TutorialManager::RestoreStageUnlockButton();
    co_await PageManager::WaitUntilPageTransitedOut(announcement);
}

Task<> DailyDungeonTutorialPlayer::OpenFirstDungeonAsync() {
    co_await TutorialManager::ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->TrialsButtonRect);
    // TODO(PageDungeonSelection): open it on Overlay, point at its item 0, and open that dungeon's PageDungeonDetail
}

Task<> TrialTutorialPlayer::StartTutorialAsync() {
    if (!BeginInLobby()) co_return;
    co_await TutorialManager::CloseAllPageUntilLobby();
    co_await TutorialManager::ShowFeatureUnlockAnimation(FeatureUnlockType::Trial);
}

}  // namespace Zorvala
