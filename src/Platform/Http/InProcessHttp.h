#pragma once

#include <list>

#include "Engine/Core/World.h"
#include "Platform/Http/Http.h"

namespace Zorvala {

/// What goes wrong with one exchange.
struct HttpFault {
    /// The server never sees the request.
    bool DropRequest = false;
    /// The server acts, but its response is lost.
    bool DropResponse = false;
    /// Beyond the time-out the response is lost as well.
    float DelaySeconds = 0;
    std::function<void(HttpResponse&)> Garble;
};

/// A transport without a network: it calls a handler on the next frame, and can be made to misbehave. What was sent
/// in the game's last frame still reaches the handler when the game ends, as it would have gone out over a network.
class InProcessHttp : public Http, public FrameSystem {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit InProcessHttp(Handler handler) : _handler(std::move(handler)) {}

    Task<HttpResponse> Send(HttpRequest request) override;
    void OnFrame(FramePhase) override {}
    void OnShutdown() override;

    /// Asked once for each request, when set.
    std::function<HttpFault(const HttpRequest&)> Faults;

private:
    Handler _handler;
    /// Sent, and not yet handled.
    std::list<HttpRequest> _onTheirWay;
};

}  // namespace Zorvala
