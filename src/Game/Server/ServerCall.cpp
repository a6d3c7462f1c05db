#include "Game/Core/MainUiCanvas.h"
#include "Game/MainApp.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {
namespace {

constexpr int kMaxRetries = 10;

}  // namespace

ScopeGuard APIManager::BeginServerCall(const std::string& caller, bool showRobot) {
    MainApp::Log("Call Server api: " + caller);
    return showRobot && MainCanvas() ? MainCanvas()->RobotLoaderView->Hold() : ScopeGuard();
}

bool APIManager::ShouldRefreshAndRepeat(ReasonCode reason, ServerCallOptions options) const {
    if (reason != ReasonCode::TokenExpired || !options.RefreshToken) return false;
    if (options.Retries >= kMaxRetries) {
        MainApp::LogError("Reached max retries");
        return false;
    }
    MainApp::Log("Token is expired. Refreshed token then call again");
    return true;
}

void APIManager::ApplySnapshotOf(const GameUserResponse<>& answer) {
    if (answer.IsOk() && answer.GameUser) UpdateUserData(*answer.GameUser);
}

}  // namespace Zorvala
