#include "Game/Core/InternetConnectionChecker.h"

#include "Game/MainApp.h"
#include "Platform/Http/Http.h"

namespace Zorvala {

ZORVALA_COMPONENT(InternetConnectionChecker);

void InternetConnectionChecker::DeclareFields(Fields& fields) {
    fields.Required("testUrl", _testUrl);
    fields.Optional("connectedIntervalSeconds", _connectedIntervalSeconds);
    fields.Optional("disconnectedIntervalSeconds", _disconnectedIntervalSeconds);
    fields.Optional("requestTimeoutSeconds", _requestTimeoutSeconds);
}

void InternetConnectionChecker::Start() {
    Scenes& scenes = World::Get<Scenes>();
    if (scenes.FindFirst<InternetConnectionChecker>() != this) return GetNode()->Destroy();
    scenes.KeepAcrossScenes(GetNode());
    CheckConnectionLoopAsync(Lifetime()).Forget();
}

Task<> InternetConnectionChecker::CheckConnectionLoopAsync(CancelToken token) {
    while (!token.IsCancelled()) {
        HandleConnectionState(co_await CheckInternetConnectionAsync());
        co_await DelaySeconds(_isDisconnected ? _disconnectedIntervalSeconds : _connectedIntervalSeconds, token);
    }
}

Task<bool> InternetConnectionChecker::CheckInternetConnectionAsync() {
    constexpr int kFirstErrorStatus = 400, kNotFound = 404;
    const bool onGateway = !IsWebAddress(_testUrl);
    try {
        const HttpResponse response = co_await World::Get<Http>().Send({
            .Url = onGateway ? MainApp::AppConfig()->GatewayURL + _testUrl : _testUrl,
            .TimeoutSeconds = static_cast<float>(_requestTimeoutSeconds),
        });
        // Another server need not know the probe's path; that it says so shows it can be reached.
        co_return response.Status < kFirstErrorStatus || (onGateway && response.Status == kNotFound);
    } catch (const HttpError&) {
    } catch (const std::exception& error) {
        MainApp::LogWarning("InternetConnectionChecker",
                            "Check failed: " + TypeName(typeid(error)) + ": " + error.what());
    }
    co_return false;
}

void InternetConnectionChecker::HandleConnectionState(bool hasInternet) {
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
