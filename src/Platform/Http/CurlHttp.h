#pragma once

#include <future>
#include <memory>
#include <vector>

#include "Engine/Core/World.h"
#include "Platform/Http/Http.h"

namespace Zorvala {

class CurlTransfer;
struct CurlLibrary;

/// The network's HTTP client. It verifies certificates, speaks only http and https, and is polled once a frame.
class CurlHttp : public Http, public FrameSystem {
public:
    /// How long the end of the game waits for the requests of its last frames, such as the last save of the play time.
    static constexpr int kLastRequestsMilliseconds = 1500;

    /// Starts loading the library, unless that has begun already.
    CurlHttp();
    /// With the library that `loading` gives, once it does.
    explicit CurlHttp(std::shared_future<const CurlLibrary*> loading);
    ~CurlHttp() override;

    Task<HttpResponse> Send(HttpRequest request) override;
    void OnFrame(FramePhase phase) override;
    void OnShutdown() override;

private:
    /// Throws HttpError, saying why, when the library cannot be used.
    const CurlLibrary& Library();

    std::shared_future<const CurlLibrary*> _loading;
    const CurlLibrary* _curl = nullptr;
    void* _multi = nullptr;
    std::vector<std::unique_ptr<CurlTransfer>> _transfers;
};

}  // namespace Zorvala
