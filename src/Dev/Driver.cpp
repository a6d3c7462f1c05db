/*
 * Runs the game under a script's control, against a back end in the same process. The server and a
 * temporary data folder last as long as the driver, while Boot makes a fresh World for each start
 * and Stop tears it down, then checks for logged errors and leaked objects. EnterLobby builds on
 * Boot to sign in and reach the lobby. The waiting helpers advance the game through Frames, so
 * their patience is measured in game time. Between games `_stoppedAtMilliseconds` keeps the time,
 * which the server's clock reads as well.
 */
#include "Dev/Driver.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

#include "Backend/Server.h"
#include "Backend/Staging.h"
#include "Base/Random.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Renderer.h"
#include "Game/Core/Boot.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Server/APIManager.h"
#include "Game/Util/ListExtensions.h"
#include "Platform/Http/InProcessHttp.h"
#include "Platform/System/System.h"
#include "Platform/Window/Display.h"
#include "Schema/Wire/Endpoints.h"

namespace Zorvala {
namespace {

constexpr const char* kGateway = "http://127.0.0.1:7700";
constexpr const char* kClientId = "zorvala-dev";

std::filesystem::path MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "zorvala-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so `path` names the real folder
    // afterwards.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the folder " + path);
    return path;
}

HttpResponse Serve(Backend::Server& server, const HttpRequest& request) {
    Backend::HttpResponse response = server.Handle({request.Method, request.Url, request.Headers, request.Body});
    return {response.Status, response.WholeBody()};
}

long ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    // The second number in statm is the resident size in pages: 25000 pages of 4096 bytes give
    // 102. Where the file cannot be read, the result is 0.
    if (std::ifstream statm("/proc/self/statm"); statm >> pages >> resident) {
        return resident * sysconf(_SC_PAGESIZE) / 1'000'000;
    }
    return 0;
}

}  // namespace

double CpuMilliseconds() {
    timespec now{};
    // The clock of the calling thread, so work handed to other threads is not in it.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _log(_options.Verbose), _dataDirectory(MakeTemporaryFolder()) {
    {
        // The time is read through a world, so this one exists just to supply the starting time
        // and is gone before the server is made.
        const World scratch;
        _stoppedAtMilliseconds = Time::UnixMilliseconds();
    }
    _server = std::make_unique<Backend::Server>(Backend::ServerOptions{
        .AssetsDir = Display::ShippedAssets(),
        .ClientId = kClientId,
        .Address = kGateway,
        .AllowGrants = true,
        // Its accounts live only as long as the run.
        .PasswordIterations = 1000,
        .Clock = [this] { return DateTime::FromUnixMilliseconds(NowMilliseconds()); },
        .Seed = _options.Seed,
    });
}

Driver::~Driver() {
    // The game goes first, as its System was given this folder. Errors in removing the folder are
    // swallowed, since a destructor must not throw.
    _world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dataDirectory, ignored);
}

int64_t Driver::NowMilliseconds() const {
    return _world ? Time::UnixMilliseconds() : _stoppedAtMilliseconds;
}

void Driver::Boot(bool downloadContent) {
    Stop();
    // Counted after the previous game has gone and before the new world exists, so that whatever
    // exceeds these counts in Stop was left by this game.
    _objectsBeforeStart = Object::LiveCountsByClass();
    _world = std::make_unique<World>();
    World::Get<Clock>().SetUnixMilliseconds(_stoppedAtMilliseconds);
    // Starts draw differently, yet a rerun repeats them: a seed of 5 gives 5, 6, 7 and so on. The
    // complement below gives the list generator a seed of its own.
    const uint64_t seed = _options.Seed + _starts++;
    World::Get<Random>().Seed(seed);
    World::Get<ListRandom>().Seed(~seed);
    World::Provide<System>(std::make_unique<System>(_dataDirectory));
    World::Provide<Http>(MakeRef<InProcessHttp>([this](const HttpRequest& request) {
        // The guard adds the elapsed CPU time even when serving throws.
        const ScopeGuard count([this, start = CpuMilliseconds()] { _serverMilliseconds += CpuMilliseconds() - start; });
        // Asked anew for each request, so a script can switch servers during a game; null falls
        // back to the driver's own.
        Backend::Server* answering = AnsweringServer ? AnsweringServer() : nullptr;
        return Serve(answering ? *answering : *_server, request);
    }));
    Display::Install(_options.Window);
    if (_options.Draws) World::Get<Assets>().SetDecodesAhead(true);
    if (BuiltInServerStarter) {
        World::Provide<BuiltInServer>(std::make_unique<BuiltInServer>(BuiltInServerStarter)).Start();
    }

    const std::string gateway = kGateway;
    BootGame({.GatewayURL = gateway,
              .ClientId = kClientId,
              .EnableDebugConsole = DebugConsole,
              .EnableDebugLog = true,
              .RewardedAdUnitId = "sandbox-rewarded",
              .AiServiceUrl = gateway + std::string(Endpoints::GenerativeService.Prefix),
              .GoogleApiKey = "stand-in"},
             downloadContent);
}

void Driver::Launch() {
    Boot(true);
}

void Driver::EnterLobby(const UserLoginResponse& account) {
    Boot(false);
    Until("the main canvas", [] { return MainApp::AppConfig() && MainCanvas(); });
    // The device signs in with the tokens that replaced the account's first ones, as a player who comes back would.
    if (const std::optional<UserLoginResponse>& stored = APIManager::Instance().LoginData()) {
        // Kept by user, so that a script can go back and forth between accounts. One that has no
        // entry yet signs in with the tokens it was given.
        _storedLogins[stored->UserUid.value_or("")] = *stored;
    }
    const auto stored = _storedLogins.find(*account.UserUid);
    APIManager::Instance().SetLoginData(stored == _storedLogins.end() ? account : stored->second);
    Until("the title page's start button", [this] { return IsOpen("PageStart") && FindButton("start"); });

    // What the start button does, but for the tutorial and the daily pop-ups.
    Expect(Await(AccountManager::Instance().StartRetrieveUserDataFlow()), "the player's data");
    _playerUid = AccountManager::Instance().Player()->Uid();
    MainApp::Instance().ExitToLobby();
    Settle();
}

void Driver::Stop() {
    if (!_world) return;
    // Must come before the reset: without a world NowMilliseconds would return the old stopping
    // time, and the time played would be lost.
    _stoppedAtMilliseconds = NowMilliseconds();
    _world.reset();

    std::string leaked;
    for (const auto& [name, count] : Object::LiveCountsByClass()) {
        // A class that was not counted before the start reads as 0 here, so all its remaining
        // objects are extra. 12 now against 10 then reports 2.
        if (const int extra = count - _objectsBeforeStart[name]; extra > 0) leaked += Format(" {0} {1}", extra, name);
    }
    // The world is already gone when either failure is thrown, so a later Stop has nothing to do
    // and does not throw again.
    if (!_log.Errors().empty()) throw ScriptFailure("an error was logged");
    if (!leaked.empty()) throw ScriptFailure("objects outlived the game, held by a cycle or by the script:" + leaked);
}

void Driver::CloseWindow(Place place) {
    bool isAnnounced = false;
    // The handler refers to a local, which is fine because Stop ends the world before this
    // function returns.
    _world->QuittingEvt.Add([&isAnnounced] { isAnnounced = true; });
    _world->RequestQuit();
    Frames(1);
    Stop();
    Expect(isAnnounced, "the quit to be announced", place);
}

UserLoginResponse Driver::CreateSeasonedAccount() {
    return Backend::CreateSeasonedPlayer(*_server);
}

InProcessHttp& Driver::Network() {
    // Throws std::bad_cast when a script has provided another kind of Http.
    return dynamic_cast<InProcessHttp&>(World::Get<Http>());
}

void Driver::Frames(int count) {
    const auto frame = [this] {
        _world->Step(1 / kFrameRate);
        // The frame counter moves only when drawing is on. A shot is taken once per simulated
        // second, and memory is printed once per simulated minute.
        if (_options.Draws && ++_framesDrawnAt % RoundToInt(kFrameRate) == 0) {
            World::Get<Renderer>().TakeShot();
            if (_framesDrawnAt % RoundToInt(kFrameRate * 60) == 0) {
                std::cout << "minute " << _framesDrawnAt / RoundToInt(kFrameRate * 60) << ": resident "
                          << ResidentMegabytes() << " MB\n";
            }
        }
    };
    // A hook must call the frame it is given, or the world does not advance. It is looked up for
    // each frame, so it can be set between frames.
    for (int i = 0; i < count; ++i) AroundFrame ? AroundFrame(frame) : frame();
}

void Driver::SkipTime(double seconds) {
    if (_world) {
        World::Get<Clock>().Skip(seconds);
    } else {
        _stoppedAtMilliseconds += RoundToLong(seconds * 1000);
    }
}

void Driver::Until(const std::string& what, const std::function<bool()>& condition, float patience, Place place) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    // With 120 frames of patience it is tested once more after the last of them before failing.
    for (int frames = RoundToInt(patience * kFrameRate); !condition(); Frames(1)) {
        if (--frames < 0) Fail("waited in vain for " + what, place);
    }
}

void Driver::Settle(Place place) {
    constexpr int kCalmFrames = 4;
    // Calm has to be seen at five checks in a row, and any unrest starts the count again, so a
    // short gap between two transitions does not pass for the end.
    int calm = 0;
    Until(
        "the screen to settle",
        [&] {
            const auto& canvas = MainCanvas();
            // The canvas is tested first because the later conditions reach through it.
            const bool isCalm = canvas && PageManager::Instance().IsIdle() && !MainApp::Instance().IsSceneInTransit() &&
                                !canvas->UiBlockerView->IsShown() && !canvas->RobotLoaderView->IsShown();
            calm = isCalm ? calm + 1 : 0;
            return calm > kCalmFrames;
        },
        kPatienceSeconds, place);
}

void Driver::Expect(bool holds, const std::string& what, Place place) const {
    if (!holds) Fail("expected " + what, place);
}

void Driver::Fail(const std::string& what, Place place) const {
    throw ScriptFailure(
        Format("{0}:{1}: {2}", std::filesystem::path(place.file_name()).filename().string(), place.line(), what));
}

void Driver::Shot(const std::string& name) {
    // Recorded even when no folder for shots is set, so the names are known without saving
    // pictures.
    _shotsTaken.insert(name);
    if (_options.Shots.empty()) return;
    std::filesystem::create_directories(_options.Shots);
    World::Get<Display>().SaveShot(_options.Shots / (name + ".png"));
}

}  // namespace Zorvala
