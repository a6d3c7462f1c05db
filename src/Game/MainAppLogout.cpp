/*
 * Signs the player out and drops what the managers hold of the account. The session calls come
 * first, then the clearing, and last the way back to the title page, which therefore meets emptied
 * managers. Nothing here is awaited.
 */
#include "Game/Core/GameSessionHeartbeat.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/ItemRegenerationManager.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Analytics/AnalyticsManager.h"
#include "Game/Modules/Community/SocialManager.h"
#include "Game/Modules/Dungeon/DungeonManager.h"
#include "Game/Modules/IAP/BundleManager.h"
#include "Game/Modules/Lottery/LotteryManager.h"
#include "Game/Modules/Mailbox/MailboxManager.h"
#include "Game/Modules/Progression/CalendarManager.h"
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"
#include "Game/Modules/Shop/ShopExchangeManager.h"
#include "Game/Modules/StartScene/PageStart.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

void MainApp::Logout() {
    AnalyticsManager::Instance().LogLoggedOut();
    GameSessionHeartbeat::Instance().LoggedOut();
    APIManager::Instance().Logout();

    // These managers outlive the sign-in, so what one of them keeps would otherwise reach the next
    // account. AccountManager is not among them: its player stays until a snapshot of another user
    // replaces it, and StartRetrieveUserDataFlow allows for that.
    ItemRegenerationManager::Instance().Clear();
    ZorvalaResourceManager::Instance().Clear();
    ZorvalaEventManager::Instance().Clear();
    SocialManager::Instance().Clear();
    MailboxManager::Instance().Clear();
    CalendarManager::Instance().Clear();
    BundleManager::Instance().Clear();
    ShopExchangeManager::Instance().Clear();
    DungeonManager::Instance().Clear();
    LotteryManager::Instance().Clear();
    AchievementManager::Instance().Clear();

    // On the title scene there is nothing to leave, so the title page, if open, handles the logout
    // itself.
    if (World::Get<Scenes>().ActiveScene() != "StartScene") return ExitToStartPage();
    if (const auto title = PageManager::Find<PageStart>()) title->LogoutAccount();
}

}  // namespace Zorvala
