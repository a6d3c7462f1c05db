/*
 * Holds the steps around a server call: the log line and loader at its start, the choice to repeat
 * it after an expired token, and the intake of the player from its answer. When an answer cannot
 * be read, the player is read again in the background.
 */
#include "Game/Core/MainUiCanvas.h"
#include "Game/MainAppLog.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {
namespace {

constexpr int kMaxRetries = 10;

}  // namespace

ScopeGuard APIManager::BeginServerCall(const std::string& caller, bool showRobot) {
    MainAppLog::Log("Call Server api: " + caller);
    // The loader shows while the caller keeps the guard; without a canvas the guard is empty.
    return showRobot && MainCanvas() ? MainCanvas()->RobotLoaderView->Hold() : ScopeGuard();
}

bool APIManager::ShouldRefreshAndRepeat(ReasonCode reason, ServerCallOptions options) const {
    if (reason != ReasonCode::TokenExpired || !options.RefreshToken) return false;
    // Retries 0 to 9 may repeat; 10 stops.
    if (options.Retries >= kMaxRetries) {
        MainAppLog::LogError("Reached max retries");
        return false;
    }
    MainAppLog::Log("Token is expired. Refreshed token then call again");
    return true;
}

void APIManager::ApplySnapshotOf(const GameUserResponse<>& answer) {
    if (answer.IsOk() && answer.GameUser) UpdateUserData(*answer.GameUser);
}

void APIManager::ReadPlayerAfterLoss(const std::string& caller) {
    if (_readingPlayer) return;
    MainAppLog::LogWarning("APIManager", "No readable answer to " + caller + ": reading the player again");
    ReadPlayerAsync().Forget();
}

Task<> APIManager::ReadPlayerAsync() {
    // Lowers the flag on every way out, so a later loss can start a new reading.
    const ScopeGuard reading = RaiseFlag(_readingPlayer);
    try {
        co_await DoServerCall([](APIManager& api) { return api.GetSelfAsync(); }, "ReadPlayerAsync",
                              {.ShowRobot = false});
    } catch (const JsonException&) {
        // The next answer that carries the player makes up for it.
        MainAppLog::LogWarning("APIManager", "The player could not be read again");
    }
}

}  // namespace Zorvala
