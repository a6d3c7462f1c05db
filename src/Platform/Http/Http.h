#pragma once

#include "Engine/Core/Task.h"
#include "Platform/Http/HttpMessage.h"

namespace Zorvala {

/// The HTTP client. It never blocks a frame, and answers on a later one.
class Http : public Object {
public:
    /// Completes with the response, whatever its status. Throws HttpError when there is none.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;

    /// The limits, in seconds, for connecting and for the whole exchange, of every request from now on.
    void SetTimeouts(float connectSeconds, float requestSeconds) {
        _connectSeconds = connectSeconds;
        _requestSeconds = requestSeconds;
    }

protected:
    float ConnectSeconds() const { return _connectSeconds; }
    float RequestSeconds(const HttpRequest& request) const { return request.TimeoutSeconds.value_or(_requestSeconds); }

private:
    float _connectSeconds = 20;
    float _requestSeconds = 60;
};

}  // namespace Zorvala
