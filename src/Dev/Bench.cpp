/*
 * Measures frame times, memory growth, battle simulation, list scrolling, back-end answers and
 * page openings by playing the game through a Driver. RunBench passes the measuring functions to
 * RunScript, and they advance the game with taps and simulated seconds. Frame figures come from
 * MeterFrames, which hooks into the driver and returns a list that grows while frames run; a
 * percentile or a sum then reduces it. Warm-up work is done before the hook is set, so that it
 * stays out of the figures. Results go to standard output, remarks on slow pages to standard
 * error.
 */
#include "Dev/Bench.h"

#include <malloc.h>

#include <chrono>
#include <iostream>

#include "Backend/Http/Listener.h"
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Renderer.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/Community/Lists/StarRankingListView.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Server/APIManager.h"
#include "Platform/Http/CurlHttp.h"
#include "Platform/Window/Display.h"

namespace Zorvala {
namespace {

constexpr int kStarter = 101, kBoss = 106;

// Counts from an arbitrary start, so only the difference of two readings means anything.
double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a copy because it sorts. The position is rounded down: of 5 samples, a share of 0.99 picks
// index 3, and a share of 1 picks the largest.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * (samples.size() - 1)));
}

void Print(const std::string& name, double value) {
    std::cout << Format("{0} {1:0.###}", name, value) << '\n' << std::flush;
}

/// The CPU time of each frame from now on, with the draw list built and the in-process back end's work left out.
std::shared_ptr<std::vector<double>> MeterFrames(Driver& game) {
    // Shared, because the hook outlives this call and goes on filling the list that the caller
    // reads. Metering again replaces the hook, and the earlier list stops growing.
    const auto frames = std::make_shared<std::vector<double>>();
    game.AroundFrame = [frames, &game](const std::function<void()>& frame) {
        // Both readings leave out the server's total so far. If the CPU clock goes from 100 to 109
        // ms while the server's total goes from 20 to 24, the frame counts as 85 - 80 = 5 ms.
        const double start = CpuMilliseconds() - game.ServerMilliseconds();
        frame();
        World::Get<Renderer>().BuildDrawList();
        frames->push_back(CpuMilliseconds() - game.ServerMilliseconds() - start);
    };
    return frames;
}

/// Auto roll on gold alone, with the ticket event finished so that nothing interrupts it.
void StartAutoRoll(Driver& game) {
    const UserLoginResponse account = game.CreateSeasonedAccount();
    game.Server().Edit(*account.UserUid, [](Backend::Play& play) { Backend::Staging::Give(play, "17:1:1000000"); });
    game.EnterLobby(account);
    Stage(game, [](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::GachaponToken, 2000); });
}

// Plays until the server's count of tokens is down to `tokensLeft`. The count is looked at once a
// simulated second, so it may end up lower.
void RollUntil(Driver& game, int64_t tokensLeft) {
    const auto machine = GachaponController::Instance();
    while (ServerCount(game, ItemType::GachaponToken) > tokensLeft) {
        game.Server().Edit(game.PlayerUid(), [](Backend::Play& play) {
            while (play.Me.ForcedRolls.size() < 2) Backend::Staging::ForceDrop(play, "1:1:500");
        });
        if (const Ref<Node> collect = game.FindButton("collect")) game.Tap(collect);
        // An idle machine gets its pages closed and auto roll switched on again. One that is still
        // busy without auto roll only has its pages closed and is started in a later round, once
        // it is idle.
        if (!machine->IsAutoRoll() && !machine->IsBusy()) {
            if (game.PageStack().size() > 1) PageManager::Instance().CloseAllPagesUntilLobby();
            machine->SetAutoRoll(true, false);
            machine->CheckAutoRoll();
        } else if (!machine->IsAutoRoll()) {
            PageManager::Instance().CloseAllPagesUntilLobby();
        }
        game.Seconds(1);
        game.ForgetLog();
    }
}

void MeasureLobby(Driver& game) {
    StartAutoRoll(game);
    Print("lobby_draw_calls", static_cast<double>(World::Get<Renderer>().BuildDrawList().Batches().size()));
    // The tokens from 2000 down to 1998 are a warm-up; the next 20 are metered.
    RollUntil(game, 1998);
    const auto frames = MeterFrames(game);
    RollUntil(game, 1978);
    Print("lobby_frame_p99_ms", Percentile(*frames, 0.99));
}

void MeasureMemory(Driver& game) {
    StartAutoRoll(game);
    RollUntil(game, 1900);
    // Read after 100 tokens have been spent, so that what the first rolls set up does not count as
    // growth. This is the heap in use, not the resident size: 100 MB growing to 110 MB prints 10.
    const double before = static_cast<double>(mallinfo2().uordblks);
    RollUntil(game, 900);
    Print("rolls_1000_memory_growth_pct", (mallinfo2().uordblks / before - 1) * 100);
}

void MeasureBattle(Driver& game) {
    constexpr int kFights = 5000;
    game.EnterLobby();
    const auto boss = InstanceMonster::FromPet(MakeRef<InstancePet>(kBoss, 1, 1));
    const double start = CpuMilliseconds();
    for (int i = 0; i < kFights; ++i) {
        // Both fighters are wrapped anew for each fight, so none begins with the battle state that
        // an earlier one left behind.
        const auto record = ServerCombatManager::InitBattle(
            MakeRef<BattlePet>(PetInventory::Instance().GetPet(kStarter), BattlePet::kPlayerIndex),
            MakeRef<BattlePet>(boss, BattlePet::kOpponentIndex));
        ServerCombatManager::SimulateBattle(record).Result();
    }
    // Milliseconds for all the fights become microseconds for one: 250 ms over 5000 fights is 50.
    Print("battle_simulation_us", (CpuMilliseconds() - start) * 1000 / kFights);

    MainApp::Instance().GoToBattle(MakeRef<SBattle>(1, InstanceMonster::FromPet(MakeRef<InstancePet>(806, 1, 1))));
    for (const char* button : {"SELECT PET", "pet", "START"}) game.Tap(button);
    const auto frames = MeterFrames(game);
    for (int second = 0; second < 40; ++second) {
        for (const char* button : {"ATTACK", "DEFEND"}) {
            if (game.FindButton(button)) game.Tap(button);
        }
        game.Seconds(1);
    }
    Print("battle_frame_p99_ms", Percentile(*frames, 0.99));
}

// Returns the CPU milliseconds of 1200 scrolled frames together. The offsets do not depend on the
// number of rows, so two calls with different lengths can be compared.
double ScrollingCost(Driver& game, int rows) {
    const auto list = World::Get<Scenes>().FindFirst<StarRankingListView>();
    std::vector<Ref<InstanceStarRanking>> ranking;
    for (int i = 1; i <= rows; ++i)
        ranking.push_back(
            MakeRef<InstanceStarRanking>(SStarRankingUser{.DisplayName = Format("Trainer {0}", i), .Ranking = i}));
    list->SetData(std::move(ranking));
    // Lets the new rows settle in before the meter starts, so that filling the list is not counted
    // as scrolling.
    game.Frames(2);
    const auto frames = MeterFrames(game);
    for (int frame = 0; frame < 1200; ++frame) {
        // Runs from 0 to 11950 in steps of 50 and jumps back, five times over.
        list->SetOffset(static_cast<float>(frame % 240) * 50);
        game.Frames(1);
    }
    return std::accumulate(frames->begin(), frames->end(), 0.0);
}

void MeasureList(Driver& game) {
    game.EnterLobby();
    game.Tap("social");
    game.Tap("Leaderboard");
    game.Settle();
    // The result is dropped: this run warms things up so that the short list is not charged for
    // it. A printed ratio near 1 means that the cost does not grow with the rows.
    ScrollingCost(game, 100);
    const double few = ScrollingCost(game, 100);
    Print("list_10000_vs_100", ScrollingCost(game, 10000) / few);
}

/// A back end with a data file, asked over loopback through the game's own HTTP client.
void MeasureBackend(Driver& game) {
    constexpr int kRolls = 1000;
    game.EnterLobby();
    Backend::Server server({.DataDir = game.DataDirectory() / "durable",
                            .AssetsDir = Display::ShippedAssets(),
                            .ClientId = MainApp::AppConfig()->ClientId});
    const Backend::Listener listener(server);
    const UserLoginResponse account = Backend::CreateSeasonedPlayer(server);
    server.Edit(*account.UserUid,
                [](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::GachaponToken, 2LL * kRolls); });

    APIManager& api = APIManager::Instance();
    // Takes the place of the in-process client that the driver installed. It and the new gateway
    // address must be set before the first call below, or that call would go to the driver's own
    // server.
    World::Provide<Http>(MakeRef<CurlHttp>());
    MainApp::AppConfig()->GatewayURL = listener.Url();
    const auto answerOf = [](const auto& call) {
        while (!call.IsDone()) World::Current().Step(0);
        if (!call.Result().IsOk()) throw ScriptFailure("the back end refused: " + call.Result().Message);
    };
    answerOf(api.ValidateClientAsync());
    // The game entered the lobby with an account of the driver's server; from here on it must use
    // the one made on this server.
    api.SetLoginData(account);
    answerOf(api.GetGameServerNodesAsync());

    std::vector<double> times;
    for (int i = 0; i < kRolls; ++i) {
        // Wall time, because CpuMilliseconds counts the calling thread alone and would miss both
        // the waiting and the work done on other threads.
        const double start = WallMilliseconds();
        answerOf(api.RollGachaAsync(1, 1));
        times.push_back(WallMilliseconds() - start);
    }
    Print("backend_roll_p99_ms", Percentile(times, 0.99));
    // Ends the game while the listener and the server, which are locals here, still exist.
    game.Stop();
}

bool MeasurePageOpens(const DriverOptions& options, const std::vector<std::string>& pages) {
    constexpr double kFrameMilliseconds = 16;
    constexpr int kFramesInLobby = 120;
    double worst = 0;
    bool succeeded = true;
    for (const auto& [page, open] : GalleryEntries()) {
        if (!pages.empty() && std::ranges::find(pages, page) == pages.end()) continue;
        const Script measure = [&](Driver& game) {
            game.EnterLobby();
            // The lobby has been on screen for a while by the time that a player opens anything, and each frame
            // shown in a window has warmed one of the common characters.
            World::Get<Renderer>().BuildDrawList();
            for (int frame = 0; frame < kFramesInLobby; ++frame) World::Get<Assets>().MainFont().WarmUp();
            const auto frames = MeterFrames(game);
            open(game);
            game.Seconds(1);
            // A share of 1 gives the slowest frame of the second after opening.
            const double longest = Percentile(*frames, 1);
            worst = std::max(worst, longest);
            // A slow page is named but does not make the run fail.
            if (longest > kFrameMilliseconds) std::cerr << Format("({0} took {1:0.#} ms)", page, longest) << '\n';
        };
        // `&=` evaluates its right side even after a failure, so the remaining pages are still
        // measured.
        succeeded &= RunScript(page, measure, options);
    }
    Print("page_open_worst_ms", worst);
    return succeeded;
}

}  // namespace

bool RunBench(DriverOptions options, const std::vector<std::string>& pages) {
    if (!pages.empty()) return MeasurePageOpens(options, pages);
    bool succeeded = true;
    for (const auto measure : {MeasureLobby, MeasureBattle, MeasureList, MeasureBackend, MeasureMemory}) {
        succeeded &= RunScript("bench", measure, options);
    }
    // The call stands first so that pages are measured even when an earlier script failed.
    return MeasurePageOpens(options, {}) && succeeded;
}

}  // namespace Zorvala
