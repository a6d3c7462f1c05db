/*
 * Runs the short script of each feature that stars unlock. Every script starts with the shared
 * announcement, and its callbacks refresh the menu around the moment the unlock page appears. The
 * longer scripts then point at a control, open the page behind it themselves and may go on inside
 * that page. Where a script needs a list entry or cell of the page it opened, it ends early if
 * there is none.
 */
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Modules/Achievement/AchievementListView.h"
#include "Game/Modules/Achievement/PageTasks.h"
#include "Game/Modules/Collection/Grids/PetAlbumGridListView.h"
#include "Game/Modules/Collection/PagePetAlbum.h"
#include "Game/Modules/Collection/PagePetCodex.h"
#include "Game/Modules/Community/PageCommunity.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/Modules/MainMenu/MainLeftMenuView.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/MainMenu/MainRightMenuView.h"
#include "Game/Modules/Progression/PageDailyLogins.h"
#include "Game/Modules/SeasonEvent/PageEvent.h"
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"
#include "Game/Modules/Shop/PageShopExchange.h"
#include "Game/Modules/Tutorial/TutorialManager.h"

// The short tutorials of the features that stars unlock. Each starts with the lobby open.
namespace Zorvala {

Task<> TutorialManager::DoLotteryTutorial() {
    // Passing a callback replaces the default one that restores the teaser, so the lambda has to
    // restore it itself or the button would stay broken.
    return AnnounceStarUnlock(FeatureUnlockType::Lottery, [] {
        MainCanvas()->MainLeftMenuView->UpdateButtonLocks();
        RestoreStarUnlockButton();
    });
}

Task<> TutorialManager::DoShopTutorial() {
    return AnnounceStarUnlock(FeatureUnlockType::Shop, [] {
        RestoreStarUnlockButton();
        MainCanvas()->MainRightMenuView->UpdateUnlockState();
    });
}

Task<> TutorialManager::DoDailyLoginTutorial() {
    // The login page opens after the player has closed the unlock page, and the script lasts until
    // the login page is closed too.
    co_await AnnounceStarUnlock(FeatureUnlockType::DailyLogin);
    co_await PageManager::WaitUntilPageIsRemoved(
        PageManager::Instance().OpenSimpleZorvalaPage<PageDailyLogins>(false, PageLayer::Dialogue));
}

Task<> TutorialManager::DoDailyQuestTutorial() {
    co_await AnnounceStarUnlock(FeatureUnlockType::Task);
    // The pointer's callback only closes the guidance. The tap does not open the task page, so the
    // script does that next.
    co_await ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->TaskButtonRect);
    const auto tasks = co_await PageManager::WaitUntilPageTransitedIn<PageTasks>(
        PageManager::Instance().OpenPage<PageTasks>(PageLayer::Dialogue));
    // Stays null when the page did not come in or has no entry for logins; the tutorial then ends
    // with nothing claimed.
    const Ref<AchievementListItemView> loginTask =
        tasks ? tasks->GetListItemView(AchievementCategory::LoginDay) : nullptr;
    if (!loginTask) co_return;

    co_await ShowSimpleMaskedPointerTap(loginTask->GetNode());
    // The tap above was taken by the pointer, so this call is what claims the reward.
    tasks->ClaimAchievement(AchievementCategory::LoginDay);
}

Task<> TutorialManager::DoPetAlbumTutorial() {
    co_await AnnounceStarUnlock(FeatureUnlockType::Collection);
    co_await ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->CollectionButtonRect);
    const auto codex = co_await PageManager::WaitUntilPageTransitedIn<PagePetCodex>(
        PageManager::Instance().OpenPage<PagePetCodex>(PageLayer::Dialogue));
    if (!codex) co_return;
    co_await ShowFullScreenDialogueAsync(
        "Here you can see all your Drovalin <color=#fa620f>Collection</color>. Look inside!",
        "9_Here you can see all your Drovalin Collection");

    // One id picks both the cell to tap and the album that opens, so the two always match.
    constexpr int kFirstAlbumId = 1;
    const auto cell = codex->GetAlbumGridListItemView(kFirstAlbumId);
    if (!cell) co_return;
    co_await ShowSimpleMaskedPointerTap(cell->GetNode());
    // The album page is not awaited: the robot's dialogue is opened right after it in the same
    // layer. The album stays open when the script ends.
    PageManager::Instance().OpenSimpleZorvalaPage<PagePetAlbum>(MakeRef<InstancePetAlbum>(kFirstAlbumId),
                                                                PageLayer::Overlay);
    co_await ShowFullScreenDialogueAsync(
        "<color=#fa620f>Complete</color> by saving 5 unique Drovalins in each stage and get Rewarded!",
        "10_Complete by saving 5 unique Drovalins in each stage and get Rewarded!");
}

Task<> TutorialManager::DoEventTutorial() {
    const Ref<PageLobby> lobby = PageManager::Find<PageLobby>();
    // Uses both moments of the announcement. The menu's locks are updated after the teaser has
    // broken and before the unlock page opens; the teaser is restored and the feature activated
    // once that page is in.
    co_await AnnounceStarUnlock(
        FeatureUnlockType::Event,
        [] {
            RestoreStarUnlockButton();
            FeatureUnlockManager::Instance().ActivateFeatureUnlock();
        },
        [] { MainCanvas()->MainLeftMenuView->UpdateButtonLocks(); });
    // Asked for after the activation above. Without a milestone event the tutorial ends with the
    // announcement alone.
    const Ref<InstanceEvent> event = ZorvalaEventManager::Instance().MilestoneEvent();
    if (!event) co_return;

    co_await ShowSimpleMaskedPointerTap(lobby->EventPanelRect);
    PageManager::Instance().OpenSimpleZorvalaPage<PageEvent>(event->EventId(), PageLayer::Overlay);
}

Task<> TutorialManager::DoExchangeShopTutorial() {
    const Ref<PageLobby> lobby = PageManager::Find<PageLobby>();
    // The lambda runs later, when the unlock page is in, and keeps its own reference to the lobby
    // until then. The shop button is thus unlocked before the pointer shows it.
    co_await AnnounceStarUnlock(FeatureUnlockType::ExchangeShop, [lobby] {
        RestoreStarUnlockButton();
        if (lobby) lobby->UnlockExchangeShopButton();
    });
    co_await ShowSimpleMaskedPointerTap(lobby->ExchangeShopRect);
    co_await PageManager::WaitUntilPageIsRemoved(
        PageManager::Instance().OpenPage<PageShopExchange>(PageLayer::Dialogue));
}

Task<> TutorialManager::DoSocialTutorial() {
    co_await AnnounceStarUnlock(FeatureUnlockType::Social);
    co_await ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->SocialButtonRect);
    // The page has to be in before the robot speaks about it. It is left open when the tutorial
    // ends.
    co_await PageManager::WaitUntilPageTransitedIn(PageManager::Instance().OpenPage<PageCommunity>(PageLayer::Overlay));
    co_await ShowFullScreenDialogueAsync(
        "<color=#fa620f>Connect</color> with fellow Trainers, share your tourney, and see who leads the way!",
        "14_Connect with fellow Trainers, share your journey, and see who leads the way!");
}

}  // namespace Zorvala
