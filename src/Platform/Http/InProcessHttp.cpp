/*
 * Answers a request by calling the handler one frame after Send, with the chosen fault applied
 * around that call. A request stays in _onTheirWay until its frame comes, so OnShutdown hands over
 * just those whose handler has not run.
 */
#include "Platform/Http/InProcessHttp.h"

#include "Engine/Core/Wait.h"

namespace Zorvala {

Task<HttpResponse> InProcessHttp::Send(HttpRequest request) {
    const HttpFault fault = Faults ? Faults(request) : HttpFault();
    if (fault.DropRequest) {
        co_await NextFrame();
        throw HttpError("Could not connect to the server");
    }
    const auto onItsWay = _onTheirWay.insert(_onTheirWay.end(), request);
    co_await NextFrame();
    _onTheirWay.erase(onItsWay);
    request.Cancel.ThrowIfCancelled();

    HttpResponse response = _handler(request);
    const float limit = RequestSeconds(request);
    // The handler has already run: with a limit of 60 and a delay of 90 this waits 60 seconds,
    // then throws, though the server has acted.
    if (fault.DelaySeconds > 0) co_await DelaySeconds(std::min(fault.DelaySeconds, limit), request.Cancel);
    if (fault.DelaySeconds > limit) throw HttpError("The request timed out");
    if (fault.DropResponse) throw HttpError("The connection was lost");

    if (fault.Garble) fault.Garble(response);
    if (request.Progress) request.Progress(std::ssize(response.Body), std::ssize(response.Body));
    if (request.ReceiveBody && response.IsSuccess() && !request.ReceiveBody(std::exchange(response.Body, {}))) {
        throw HttpError("The body was refused");
    }
    co_return response;
}

void InProcessHttp::OnShutdown() {
    for (const HttpRequest& request : std::exchange(_onTheirWay, {})) _handler(request);
}

}  // namespace Zorvala
