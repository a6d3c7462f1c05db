#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <source_location>
#include <string>

#include "Base/LogCapture.h"
#include "Base/Math.h"
#include "Engine/Core/Task.h"
#include "Engine/Input/InputEvent.h"
#include "Game/Runtime/PageManager/IPage.h"
#include "Game/Server/BuiltInServer.h"
#include "Platform/Window/Window.h"
#include "Schema/Wire/Account.h"

namespace Zorvala {

class InProcessHttp;
namespace Backend {
class Server;
}

/// The CPU time that this thread has used.
double CpuMilliseconds();

/// A script's expectation that did not hold.
class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    uint64_t Seed = 1;
    WindowOptions Window{.Offscreen = true};
    /// Where shots go; without it none are drawn.
    std::filesystem::path Shots;
    /// Prints the game's log.
    bool Verbose = false;
    /// Decodes pictures ahead, as a shown window does, and draws a frame every second of game time: for measuring
    /// what the game holds while it is played. It prints the resident memory every minute of game time.
    bool Draws = false;
};

/// Plays the real game without a display: on a virtual clock, with a seed, against a back end in the same process, and
/// by touches that go through hit-testing. Whatever waits runs frames, and throws ScriptFailure after a game minute.
class Driver {
public:
    using Place = std::source_location;
    static constexpr float kPatienceSeconds = 60;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Starting and stopping. The back end and the device's files outlive a stop.

    /// Starts the game as a player would, from the boot scene, downloads included.
    void Launch();
    /// Starts the game signed in to the account and waits for the lobby, without the tutorials and the daily pop-ups.
    /// Coming back to an account, the game signs in with the tokens that it stored for it.
    void EnterLobby(const UserLoginResponse& account);
    /// The same on an account in the middle of the game, with something in every feature.
    void EnterLobby() { EnterLobby(CreateSeasonedAccount()); }
    /// Ends the game at once, wherever it is. Fails when an error was logged or an object is left over.
    void Stop();
    /// What closing the window does: the frame loop ends after the frame, and the game shuts down. Fails like Stop,
    /// and when the quit was not announced before the game went.
    void CloseWindow(Place place = Place::current());
    bool IsRunning() const { return _world != nullptr; }

    Backend::Server& Server() { return *_server; }
    UserLoginResponse CreateSeasonedAccount();
    /// The uid of the account that EnterLobby signed in to.
    const std::string& PlayerUid() const { return _playerUid; }
    /// For making requests fail.
    InProcessHttp& Network();
    /// Whether the next start turns the debug panel on.
    bool DebugConsole = false;
    /// When set, the next starts have a server that comes with the game, started so, as the game program's own.
    BuiltInServer::Starter BuiltInServerStarter;
    /// When set, the server that it gives, if any, answers the game's requests in place of the driver's own.
    std::function<Backend::Server*()> AnsweringServer;

    // Time.

    void Frames(int count);
    void Seconds(float seconds) { Frames(RoundToInt(seconds * kFrameRate)); }
    /// Moves the clocks of the device and of the back end on, with no frames passing.
    void SkipTime(double seconds);
    void Until(const std::string& what, const std::function<bool()>& condition, float patience = kPatienceSeconds,
               Place place = Place::current());
    /// Until no page or scene is on its way and input is not blocked.
    void Settle(Place place = Place::current());
    template <class T>
    T Await(const Task<T>& task, Place place = Place::current()) {
        Until("a task to end", [&] { return task.IsDone(); }, kPatienceSeconds, place);
        return task.Result();
    }

    /// When set, each frame is run through this, which can time it.
    std::function<void(const std::function<void()>& frame)> AroundFrame;
    /// The CPU time that the back end has taken so far.
    double ServerMilliseconds() const { return _serverMilliseconds; }

    // Pages and texts.

    template <class T>
    Ref<T> WaitForPage(Place place = Place::current()) {
        return WaitForPage(TypeName(typeid(T)), place).template As<T>();
    }
    /// Until a page of that class has played in.
    Ref<IPage> WaitForPage(const std::string& pageClass, Place place = Place::current());
    void WaitUntilGone(const std::string& pageClass, Place place = Place::current());
    bool IsOpen(const std::string& pageClass) const;
    /// The classes of the open pages, bottom first.
    std::vector<std::string> PageStack() const;
    /// Whether a text on an active node contains that.
    bool Sees(const std::string& text) const;
    void WaitForText(const std::string& text, Place place = Place::current());

    // Touch and keys.

    /// The button that a finger can reach now, by its caption or by its node's name (its id); none when there is none.
    Ref<Node> FindButton(const std::string& captionOrName) const;
    /// Waits for the button, scrolling to it if it is in a list, and taps it.
    void Tap(const std::string& captionOrName, Place place = Place::current());
    /// Waits until a touch would land on the node, and taps it.
    void Tap(const Ref<Node>& node, Place place = Place::current());
    void TapAt(Vec2 screenPoint, float heldSeconds = 0);
    void Hold(const std::string& captionOrName, float seconds, Place place = Place::current());
    void Swipe(Vec2 from, Vec2 to, float seconds = 0.2f);
    void Type(const std::string& text);
    void PressKey(Key key);
    void DropFile(const std::filesystem::path& file);
    void Send(InputEvent event);

    // Checking.

    void Expect(bool holds, const std::string& what, Place place = Place::current()) const;
    /// Takes the errors logged so far off the record, for a script that provokes them.
    std::vector<std::string> TakeErrors() { return _log.TakeErrors(); }
    const LogCapture& Log() const { return _log; }
    /// Drops the information and warning lines kept so far.
    void ForgetLog() { _log.ForgetOtherLines(); }
    /// Saves the screen as `<name>.png` among the shots.
    void Shot(const std::string& name);
    bool TookShot(const std::string& name) const { return _shotsTaken.contains(name); }
    /// The page stack and the buttons in reach, for a failure's message.
    std::string Describe() const;
    const std::filesystem::path& DataDirectory() const { return _dataDirectory; }

private:
    static constexpr float kFrameRate = 60;

    void Boot(bool downloadContent);
    Vec2 WaitForTouchPoint(const std::string& what, const std::function<std::vector<Ref<Node>>()>& candidates,
                           Place place);
    [[noreturn]] void Fail(const std::string& what, Place place) const;
    int64_t NowMilliseconds() const;

    DriverOptions _options;
    LogCapture _log;
    std::filesystem::path _dataDirectory;
    std::unique_ptr<Backend::Server> _server;
    std::unique_ptr<World> _world;
    std::string _playerUid;
    /// The latest sign-in that the game stored for each account.
    std::map<std::string, UserLoginResponse> _storedLogins;
    int64_t _stoppedAtMilliseconds;
    std::map<std::string, int> _objectsBeforeStart;
    std::set<std::string> _shotsTaken;
    int _starts = 0;
    int64_t _framesDrawnAt = 0;
    double _serverMilliseconds = 0;
};

}  // namespace Zorvala
