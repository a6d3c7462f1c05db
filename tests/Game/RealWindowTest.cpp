#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "Backend/Http/Listener.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Staging.h"
#include "Base/Files.h"
#include "Base/Format.h"
#include "Base/Text.h"
#include "Dev/Driver.h"
#include "Dev/Reach.h"
#include "Game/Core/PageManager.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/System/System.h"
#include "Platform/Window/Display.h"
#include "Schema/Wire/Json.h"

namespace Zorvala {
namespace {

using namespace std::chrono_literals;

/// A child process, started by the shell, which is ended with the test.
class Process {
public:
    explicit Process(std::string command) {
        std::string shell = "/bin/sh", flag = "-c", line = "exec " + command;
        char* arguments[] = {shell.data(), flag.data(), line.data(), nullptr};
        if (posix_spawn(&_id, shell.c_str(), nullptr, nullptr, arguments, environ) != 0)
            throw std::runtime_error(command);
    }
    ~Process() { End(); }

    /// Asks it to end, or makes it, and gives its wait status.
    int End(int signal = SIGTERM) {
        int status = -1;
        if (const pid_t id = std::exchange(_id, 0); id != 0 && kill(id, signal) == 0) waitpid(id, &status, 0);
        return status;
    }

private:
    pid_t _id = 0;
};

bool Eventually(const std::function<bool()>& step) {
    const auto end = std::chrono::steady_clock::now() + 180s;
    for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(700ms)) {
        if (step()) return true;
    }
    return false;
}

/// Where the three buttons are in a window of the usual size, learnt from a run without one.
std::map<std::string, Vec2> FindButtons(Driver& game) {
    std::map<std::string, Vec2> pixels;
    const auto note = [&](const std::string& button) {
        game.Until(button, [&] { return game.FindButton(button) && PageManager::Instance().IsIdle(); });
        game.Seconds(1);
        const Vec2 point = *TouchPoint(game.FindButton(button));
        pixels[button] = Vec2{point.X, 1920 - point.Y} / 2;
    };
    game.Launch();
    note("guest");
    game.Tap("guest");
    note("start");
    game.EnterLobby();
    note("roll");
    game.Stop();
    return pixels;
}

/// An X display of its own, for the test's length.
class VirtualDisplay {
public:
    /// Without -noreset the server resets whenever its last client leaves (a killed game, each click's xdotool), and
    /// drops the clients that are still setting up their connection then: a game starting at that moment found no
    /// display. A desktop's server keeps its own clients and never resets under a game.
    explicit VirtualDisplay(const std::filesystem::path& folder)
        : _server(Format("Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp -noreset 3>{0}/display 2>/dev/null",
                         folder.string())) {
        const bool isUp =
            Eventually([&] { return !(_number = Trim(Files::Read(folder / "display").value_or(""))).empty(); });
        if (!isUp) throw std::runtime_error("Xvfb did not start");
    }

    /// What a command line starts with to run on it. The desktop's libraries (D-Bus, the GL driver) keep memory past
    /// exit; the journeys check the game's own.
    std::string Prefix() const {
        return "env ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy DISPLAY=:" + _number + " ";
    }

    /// Clicks the game's window at that pixel; nothing happens while there is no window.
    void Click(Vec2 pixel) const {
        std::system(Format("{0}xdotool search --name Zorvala mousemove --window %1 {1:0} {2:0} click 1 2>/dev/null",
                           Prefix(), pixel.X, pixel.Y)
                        .c_str());
    }

private:
    Process _server;
    std::string _number;
};

/// The account that the game in that data folder is signed in to; empty when none.
std::string SignedInUid(const std::filesystem::path& dataFolder) {
    const World reader;
    World::Provide<System>(std::make_unique<System>(dataFolder));
    const std::string stored = SealedPrefs().GetString("LoginData");
    const auto login = stored.empty() ? std::nullopt : FromJson<std::optional<UserLoginResponse>>(stored);
    return login ? login->UserUid.value_or("") : "";
}

}  // namespace

TEST(RealWindow, AGuestKilledAtAnyMomentComesBackAsTheSameGuest) {
    Driver rehearsal;
    const auto buttons = FindButtons(rehearsal);
    const std::filesystem::path folder = rehearsal.DataDirectory();
    const VirtualDisplay display(folder);
    const std::string game = Format("{0}{1}/bin/zorvala --data-dir {2}/game 2>>{2}/log", display.Prefix(),
                                    Display::ShippedAssets().parent_path().string(), folder.string());
    const auto click = [&](const std::string& button) { display.Click(buttons.at(button)); };

    // Killed as the sign-in is stored, then while starting, on the title page, on the way to the lobby and in the
    // first tutorial.
    std::string guest;
    for (const auto played : {0ms, 1500ms, 3000ms, 5000ms, 8000ms, 11000ms}) {
        Process running(game);
        ASSERT_TRUE(Eventually([&] {
            click(guest.empty() ? "guest" : "start");
            return !SignedInUid(folder / "game").empty();
        })) << Files::Read(folder / "log").value_or("");
        if (guest.empty()) guest = SignedInUid(folder / "game");
        for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() < start + played;) {
            click("start");
            std::this_thread::sleep_for(300ms);
        }
        EXPECT_EQ(WTERMSIG(running.End(SIGKILL)), SIGKILL) << Files::Read(folder / "log").value_or("");
        EXPECT_EQ(SignedInUid(folder / "game"), guest);
    }
    Backend::Server server(
        {.DataDir = folder / "game" / "backend", .AssetsDir = Display::ShippedAssets(), .ClientId = "zorvala-desktop"});
    EXPECT_NO_THROW(server.Edit(guest, [](Backend::Play&) {}));
}

TEST(RealWindow, ANewcomerSignsInAndRollsWithTheMouseOverHttp) {
    Driver rehearsal;
    const auto buttons = FindButtons(rehearsal);
    const std::filesystem::path folder = rehearsal.DataDirectory();

    Backend::Server server({.AssetsDir = Display::ShippedAssets(), .ClientId = "window-test"});
    const Backend::Listener listener(server);
    const VirtualDisplay display(folder);
    Process game(
        Format("{0}{1}/bin/zorvala --debug --gateway {2} --client-id window-test --data-dir {3}/game 2>{3}/log",
               display.Prefix(), Display::ShippedAssets().parent_path().string(), listener.Url(), folder.string()));
    const auto click = [&](const std::string& button) { display.Click(buttons.at(button)); };
    const auto log = [&] { return Files::Read(folder / "log").value_or(""); };

    std::string newcomer;
    const std::string onlooker = *server.CreateGuest("Onlooker").UserUid;
    ASSERT_TRUE(Eventually([&] {
        server.Edit(onlooker, [&](Backend::Play& play) {
            const auto* found =
                play.Data.Players.FindIf([&](const auto& each) { return !each.NeighbourPace && each.Uid != onlooker; });
            if (found) newcomer = found->Uid;
        });
        if (newcomer.empty()) click("guest");
        return !newcomer.empty();
    })) << log();

    int64_t tokensAtStart = 0, tokens = 0;
    const auto countTokens = [&](Backend::Play& play) {
        tokens = Backend::Holdings::Count(play.Me, ItemType::GachaponToken);
    };
    server.Edit(newcomer, &Backend::Staging::SkipTutorial);
    server.Edit(newcomer, countTokens);
    tokensAtStart = tokens;
    ASSERT_TRUE(Eventually([&] {
        click(Contains(log(), "StartRetrieveUserDataFlow") ? "roll" : "start");
        server.Edit(newcomer, countTokens);
        return tokens != tokensAtStart;
    })) << log();

    EXPECT_EQ(game.End(), 0) << log();
    EXPECT_FALSE(Contains(log(), "error: ")) << log();
}

}  // namespace Zorvala
