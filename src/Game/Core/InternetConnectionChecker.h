#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// Probes the gateway every few seconds, and has the screen blocked for as long as it cannot be reached: an answer
/// with an error status counts as none.
class InternetConnectionChecker : public Component {
public:
    /// The live checker: the first one made. Any later one destroys itself.
    static Ref<InternetConnectionChecker> Instance();

    void DeclareFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    Task<> CheckConnectionLoopAsync(CancelToken token);
    /// Reports what it finds; a cancelled token ends it without a report.
    Task<> CheckInternetConnectionAsync(CancelToken token);
    void HandleConnectionState(bool hasInternet);

    float _connectedIntervalSeconds = 5;
    float _disconnectedIntervalSeconds = 2;
    /// A path on the gateway, or a whole address.
    std::string _testUrl;
    int _requestTimeoutSeconds = 5;
    bool _isDisconnected = false;
    bool _started = false;
};

}  // namespace Zorvala
