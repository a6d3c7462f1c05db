#include <gmock/gmock.h>

#include "Backend/Server.h"
#include "Engine/Assets/Assets.h"
#include "Game/Core/DLCManager.h"
#include "Game/Core/GameSessionHeartbeat.h"
#include "Game/Core/LocalisationManager.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/WebViewManager.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Server/APIManager.h"
#include "Platform/Http/InProcessHttp.h"
#include "Platform/Window/Display.h"
#include "Schema/Wire/Endpoints.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class Services : public GameTest {
protected:
    /// Makes the group "Data" a download whose every fetch fails.
    void MakeDownloadsFail() {
        World::Get<Assets>().Store().EnableDownloads(game.DataDirectory() / "cache", [this](const std::string&) {
            _fetchTimes.push_back(Time::Now());
            return Task<std::optional<std::string>>();
        });
    }
    static double SavedPlayTime() { return InstancePlayer::Current()->GetSetting("TotalPlaytimeSeconds", 0.0); }

    std::vector<double> _fetchTimes;
};

}  // namespace

TEST_F(Services, AFailingDownloadIsRetriedAtDoublingIntervalsThenGivenUp) {
    MakeDownloadsFail();
    EXPECT_EQ(game.Await(DLCManager::Instance().DownloadDLCAsync("Data")), DLCDownloadStatus::Failed);
    ASSERT_EQ(_fetchTimes.size(), 4u);
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(_fetchTimes[i] - _fetchTimes[i - 1], 1 << i, 0.1);
}

TEST_F(Services, ASecondDownloadOfAGroupCancelsTheFirstAndKeepsItsOwnEntry) {
    MakeDownloadsFail();
    DLCManager& downloads = DLCManager::Instance();
    const auto first = downloads.DownloadDLCAsync("Data");
    downloads.DownloadDLC("Data");
    EXPECT_EQ(game.Await(first), DLCDownloadStatus::Cancelled);
    EXPECT_TRUE(downloads.IsDownloading("Data"));
}

TEST_F(Services, PlayTimeSkipsPausesAndNeverReachesAnotherPlayer) {
    World::Get<Display>().PauseChanged(true);
    game.SkipTime(600);
    World::Get<Display>().PauseChanged(false);
    game.Seconds(31);
    EXPECT_NEAR(SavedPlayTime(), 33, 4);

    APIManager::Instance().SetLoginData(game.Server().CreateGuest("Other"));
    ASSERT_TRUE(game.Await(AccountManager::Instance().StartRetrieveUserDataFlow()));
    EXPECT_EQ(SavedPlayTime(), 0);
    EXPECT_EQ(GameSessionHeartbeat::Instance().TotalSeconds(), 0);
}

TEST_F(Services, TheScreenIsBlockedForAsLongAsTheProbeFails) {
    // The set-up scene names the probe's address itself.
    game.Network().Faults = [](const HttpRequest& request) {
        return HttpFault{request.Url.ends_with(Endpoints::Probe.Prefix)};
    };
    game.Seconds(10);
    EXPECT_TRUE(MainCanvas()->RobotLoaderView->IsShown());
    game.Network().Faults = nullptr;
    game.Seconds(2.5f);
    EXPECT_FALSE(MainCanvas()->RobotLoaderView->IsShown());
}

TEST_F(Services, TheWebViewShowsAPageUntilItIsClosed) {
    // The addresses are rows of the localisation table.
    EXPECT_EQ(LocalisationManager::Get("URL_CUSTOMER_SERVICE"), Endpoints::SupportPage.Prefix);
    const std::string privacy = LocalisationManager::Get("URL_PRIVACY_POLICY");
    EXPECT_EQ(privacy, Endpoints::PrivacyPage.Prefix);
    int status = 0;
    const Task<> reading = WebViewManager::OpenUrlAsync(
        privacy, [&](const Ref<WebView>&, int code, const std::string&) { status = code; });
    game.WaitForText("Privacy");
    game.Tap("close");
    game.Await(reading);
    EXPECT_EQ(status, 200);
}

}  // namespace Zorvala
