/*
 * Runs the services that live beside the pages against an in-process server and network:
 * downloads, play time, the connection probe, tips and the web view. Tests swap in a fault hook, a
 * network check or a scripted random source, let game time pass and then look at what the player
 * would see or what was saved. The waiting times are chosen around the services' own intervals, so
 * a changed interval may need changed waits.
 */
#include <gmock/gmock.h>

#include "Backend/Server.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/DLCManager.h"
#include "Game/Core/GameSessionHeartbeat.h"
#include "Game/Core/InternetConnectionChecker.h"
#include "Game/Core/LocalisationManager.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/WebViewManager.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/MainMenu/TransitionView.h"
#include "Game/Server/APIManager.h"
#include "Platform/Http/InProcessHttp.h"
#include "Platform/System/System.h"
#include "Platform/Window/Display.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DTips.h"
#include "Schema/Wire/Endpoints.h"
#include "Support/GameTest.h"
#include "Support/ScriptedRandom.h"

namespace Zorvala {
namespace {

class Services : public GameTest {
protected:
    /// Makes the group "Data" a download whose every fetch fails.
    void MakeDownloadsFail() {
        World::Get<Assets>().Store().EnableDownloads(game.DataDirectory() / "cache",
                                                     [this](const std::string&, const AssetSink&) {
                                                         // The time of each attempt is kept for measuring the
                                                         // gaps; the default task that follows counts as a
                                                         // failed fetch.
                                                         _fetchTimes.push_back(Time::Now());
                                                         return Task<bool>();
                                                     });
    }
    // The default of 0.0 is what a player without this setting gets, and it makes the value read
    // as a double.
    static double SavedPlayTime() { return InstancePlayer::Current()->GetSetting("TotalPlaytimeSeconds", 0.0); }

    std::vector<double> _fetchTimes;
};

}  // namespace

TEST_F(Services, AFailingDownloadIsRetriedAtDoublingIntervalsThenGivenUp) {
    MakeDownloadsFail();
    EXPECT_EQ(game.Await(DLCManager::Instance().DownloadDLCAsync("Data")), DLCDownloadStatus::Failed);
    ASSERT_EQ(_fetchTimes.size(), 4u);
    // The gaps are 1 << 1, 1 << 2 and 1 << 3, so 2, 4 and 8 seconds: the four attempts fall at
    // about 0, 2, 6 and 14 seconds after the first.
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(_fetchTimes[i] - _fetchTimes[i - 1], 1 << i, 0.1);
}

TEST_F(Services, ASecondDownloadOfAGroupCancelsTheFirstAndKeepsItsOwnEntry) {
    MakeDownloadsFail();
    DLCManager& downloads = DLCManager::Instance();
    const auto first = downloads.DownloadDLCAsync("Data");
    // Both downloads use the same group name as their key. When the cancelled one cleans up after
    // itself it must not remove the entry that now belongs to the second.
    downloads.DownloadDLC("Data");
    EXPECT_EQ(game.Await(first), DLCDownloadStatus::Cancelled);
    EXPECT_TRUE(downloads.IsDownloading("Data"));
}

TEST_F(Services, PlayTimeSkipsPausesAndNeverReachesAnotherPlayer) {
    World::Get<Display>().PauseChanged(true);
    game.SkipTime(600);
    World::Get<Display>().PauseChanged(false);
    game.Seconds(31);
    // The 31 seconds of play and a little set-up time give about 33. Had the 600 seconds of the
    // pause been counted, the result would be far outside the margin of 4.
    EXPECT_NEAR(SavedPlayTime(), 33, 4);

    // Logging in as another player must reset both the saved setting and the running total, or the
    // old seconds would be added to the new account.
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

TEST_F(Services, AnErrorStatusOrNoNetworkIsALostConnectionWhileARedirectIsNot) {
    // The status is shared with the hook, so changing it here changes the answer to the probes
    // that follow without installing a new hook.
    const auto status = std::make_shared<int>(200);
    int probes = 0;
    game.Network().Faults = [status, &probes](const HttpRequest& request) {
        if (!request.Url.ends_with(Endpoints::Probe.Prefix)) return HttpFault{};
        ++probes;
        return HttpFault{.Garble = [status](HttpResponse& response) { response.Status = *status; }};
    };
    const auto blocked = [] { return MainCanvas()->RobotLoaderView->IsShown(); };
    // Lost and not lost alternate, so each answer has to change the state that the previous one
    // left. The last one leaves the screen blocked for the part without a network.
    for (const auto& [answer, lost] : {std::pair{302, false}, {404, true}, {200, false}, {500, true}}) {
        *status = answer;
        game.Seconds(8);
        EXPECT_EQ(blocked(), lost) << answer;
    }

    // Without a network nothing is sent, and the device is asked again every two seconds.
    *status = 200;
    bool online = false;
    World::Get<System>().SetNetworkCheck([&online] { return online; });
    // A probe that was already due or under way can finish in this time, so the count taken next
    // is a steady one.
    game.Seconds(2.5f);
    const int sent = probes;
    game.Seconds(4);
    EXPECT_TRUE(blocked());
    EXPECT_EQ(probes, sent);
    online = true;
    // Slightly more than one interval of two seconds, so the device has been asked at least once
    // since it came back online.
    game.Seconds(2.5f);
    EXPECT_FALSE(blocked());
    // Both hooks refer to local variables of this test, so they are taken out before those go out
    // of scope.
    World::Get<System>().SetNetworkCheck(nullptr);
    game.Network().Faults = nullptr;
}

TEST_F(Services, ACheckerDestroyedWhileItsProbeIsOnItsWayAbandonsItAndReportsNothing) {
    // The flags are shared with the hook because it stays installed when the test body returns.
    auto sent = std::make_shared<bool>(false);
    auto answered = std::make_shared<bool>(false);
    game.Network().Faults = [sent, answered](const HttpRequest& request) {
        if (!request.Url.ends_with(Endpoints::Probe.Prefix)) return HttpFault{};
        *sent = true;
        // The delay of 3 seconds leaves time to destroy the checker before the answer, and the 10
        // seconds that follow are more than enough for the answer to arrive if the exchange were
        // still alive.
        return HttpFault{.DelaySeconds = 3, .Garble = [answered](auto&) { *answered = true; }};
    };
    game.Until("a probe", [sent] { return *sent; });
    InternetConnectionChecker::Instance()->GetNode()->Destroy();
    game.Seconds(10);
    EXPECT_FALSE(*answered) << "the exchange went on without anyone waiting for it";
    EXPECT_FALSE(InternetConnectionChecker::Instance());
    EXPECT_FALSE(MainCanvas()->RobotLoaderView->IsShown());
    EXPECT_THAT(game.Log().OtherLines(), testing::Not(testing::Contains(testing::HasSubstr("Internet lost"))));
}

TEST_F(Services, ALaterCheckerOrHeartbeatDestroysItselfAndTheFirstOneStaysLive) {
    const Ref<InternetConnectionChecker> checker = InternetConnectionChecker::Instance();
    const GameSessionHeartbeat* heartbeat = &GameSessionHeartbeat::Instance();
    ASSERT_TRUE(checker);
    EXPECT_NE(heartbeat->GetNode()->Name(), "Zorvala.GameSessionHeartbeat") << "placed in the first scene";
    const Ref<Node> laterChecker = Node::Create("later checker");
    laterChecker->AddComponent<InternetConnectionChecker>();
    const Ref<Node> laterHeartbeat = Node::Create("later heartbeat");
    laterHeartbeat->AddComponent<GameSessionHeartbeat>();
    // Destruction is checked after two frames, not directly after adding the components.
    game.Frames(2);
    EXPECT_TRUE(laterChecker->IsDestroyed());
    EXPECT_TRUE(laterHeartbeat->IsDestroyed());
    EXPECT_EQ(InternetConnectionChecker::Instance(), checker);
    EXPECT_EQ(&GameSessionHeartbeat::Instance(), heartbeat);
}

TEST_F(Services, ATipPickedFromTheTableAlwaysHasItsHeader) {
    // With every description emptied, the header can only depend on a row having been picked, not
    // on its text.
    for (const DTips* row : DTips::All()) Database::SetValue(row, "SDescription", std::string());
    const auto cover = MainCanvas()->SceneTransitionView;
    cover->SetTip();
    EXPECT_TRUE(cover->GetNode()->Find("tipHeader")->IsActive());
}

TEST_F(Services, TheTipIsDrawnByTheListHelpers) {
    const auto lists = std::make_shared<ScriptedRandom>();
    // A single draw just below 1 picks the last row. The list being empty afterwards shows that
    // the tip took its draw from this source.
    lists->Draws = {0.999};
    World::Provide<ListRandom>(lists);
    const auto cover = MainCanvas()->SceneTransitionView;
    cover->SetTip();
    EXPECT_TRUE(lists->Draws.empty());
    EXPECT_EQ(cover->GetNode()->Find("tip")->GetComponent<Text>()->Value(), DTips::All().back()->SDescription());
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
    // The task ends only once the view is closed, so the tap has to come before the wait. The
    // callback writes into a local variable, which is read after that.
    game.Tap("close");
    game.Await(reading);
    EXPECT_EQ(status, 200);
}

}  // namespace Zorvala
