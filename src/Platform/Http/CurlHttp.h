#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/World.h"
#include "Platform/Http/Http.h"

namespace Zorvala {

class CurlTransfer;

/// The network's HTTP client. It verifies certificates, speaks only http and https, and is polled once a frame.
class CurlHttp : public Http, public FrameSystem {
public:
    /// How long the end of the game waits for the requests of its last frames, such as the last save of the play time.
    static constexpr int kLastRequestsMilliseconds = 1500;

    CurlHttp();
    ~CurlHttp() override;

    Task<HttpResponse> Send(HttpRequest request) override;
    void OnFrame(FramePhase phase) override;
    void OnShutdown() override;

private:
    void* _multi;
    std::vector<std::unique_ptr<CurlTransfer>> _transfers;
};

}  // namespace Zorvala
