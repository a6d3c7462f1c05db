/*
 * Runs one endless loop that probes the connection, waits and probes again, and tells MainApp only
 * when the result changes. OnCreate settles which instance is the live one, and Start lets only
 * that one run the loop. The loop ends with the component's lifetime token.
 */
#include "Game/Core/InternetConnectionChecker.h"

#include "Game/MainApp.h"
#include "Platform/Http/Http.h"
#include "Platform/System/System.h"

namespace Zorvala {

namespace {

struct LiveChecker {
    Ref<InternetConnectionChecker> Checker;
};

/// The status of the answer, or none when there was none.
Task<std::optional<int>> StatusOfAsync(HttpRequest request) {
    // Turns a failed request into an empty result, which the caller counts as offline. Other
    // exceptions, such as a cancellation, pass through to the loop.
    try {
        co_return (co_await World::Get<Http>().Send(std::move(request))).Status;
    } catch (const HttpError&) {
        co_return std::nullopt;
    }
}

}  // namespace

ZORVALA_COMPONENT(InternetConnectionChecker);

void InternetConnectionChecker::DeclareFields(Fields& fields) {
    fields.Required("testUrl", _testUrl);
    fields.Optional("connectedIntervalSeconds", _connectedIntervalSeconds);
    fields.Optional("disconnectedIntervalSeconds", _disconnectedIntervalSeconds);
    fields.Optional("requestTimeoutSeconds", _requestTimeoutSeconds);
}

Ref<InternetConnectionChecker> InternetConnectionChecker::Instance() {
    return World::Get<LiveChecker>().Checker;
}

void InternetConnectionChecker::OnCreate() {
    Ref<InternetConnectionChecker>& live = World::Get<LiveChecker>().Checker;
    if (live && !live->IsDestroyed()) return GetNode()->Destroy();
    live = Ref<InternetConnectionChecker>(this);
}

void InternetConnectionChecker::Start() {
    // The second test keeps a repeated Start from running two loops side by side.
    if (Instance().Get() != this || std::exchange(_started, true)) return;
    // Only now that the layout has placed it.
    World::Get<Scenes>().KeepAcrossScenes(GetNode());
    CheckConnectionLoopAsync(Lifetime()).Forget();
}

void InternetConnectionChecker::OnDestroy() {
    Ref<InternetConnectionChecker>& live = World::Get<LiveChecker>().Checker;
    // A duplicate is destroyed too, and must not clear the entry of the live checker.
    if (live.Get() == this) live = nullptr;
}

Task<> InternetConnectionChecker::CheckConnectionLoopAsync(CancelToken token) {
    while (!token.IsCancelled()) {
        try {
            co_await CheckInternetConnectionAsync(token);
        } catch (const std::exception& error) {
            // Only a cancellation of the loop's own token ends it quietly. Any other exception
            // counts as a lost connection, and the loop goes on.
            if (token.IsCancelled() && dynamic_cast<const Cancelled*>(&error)) co_return;
            MainApp::LogWarning("InternetConnectionChecker",
                                "Check failed: " + TypeName(typeid(error)) + ": " + error.what());
            HandleConnectionState(false);
        }
        // Chosen after the check, so a change of state sets the pace at once: by default 2 s while
        // offline and 5 s while online.
        co_await DelaySeconds(_isDisconnected ? _disconnectedIntervalSeconds : _connectedIntervalSeconds, token);
    }
}

Task<> InternetConnectionChecker::CheckInternetConnectionAsync(CancelToken token) {
    // Without a network the answer is known, and no request has to run into its timeout.
    if (!World::Get<System>().HasNetwork()) {
        HandleConnectionState(false);
        co_return;
    }

    constexpr int kFirstErrorStatus = 400;
    const std::optional<int> status = co_await StatusOfAsync({
        .Url = IsWebAddress(_testUrl) ? _testUrl : MainApp::AppConfig()->GatewayURL + _testUrl,
        .TimeoutSeconds = static_cast<float>(_requestTimeoutSeconds),
        .Cancel = token,
    });
    // Statuses such as 200 and 302 count as online; 404, 500 or no answer count as offline.
    HandleConnectionState(status && *status < kFirstErrorStatus);
}

void InternetConnectionChecker::HandleConnectionState(bool hasInternet) {
    // The flag has the opposite sense, so unequal values mean no change: online now (true) and not
    // disconnected before (false) returns here. As the flag starts false, a first successful check
    // reports nothing.
    if (hasInternet != _isDisconnected) return;
    _isDisconnected = !hasInternet;
    if (hasInternet) {
        MainApp::Log("✅ Internet restored – Game resumed");
        MainApp::Instance().InternetConnectionRestored();
    } else {
        MainApp::Log("❌ Internet lost – Game paused");
        MainApp::Instance().InternetConnectionLost();
    }
}

}  // namespace Zorvala
