#include "Platform/Http/InProcessHttp.h"

#include "Engine/Core/Wait.h"

namespace Zorvala {

Task<HttpResponse> InProcessHttp::Send(HttpRequest request) {
    const HttpFault fault = Faults ? Faults(request) : HttpFault();
    co_await NextFrame();
    if (fault.DropRequest) throw HttpError("Could not connect to the server");

    HttpResponse response = _handler(request);
    const float limit = RequestSeconds(request);
    if (fault.DelaySeconds > 0) co_await DelaySeconds(std::min(fault.DelaySeconds, limit));
    if (fault.DelaySeconds > limit) throw HttpError("The request timed out");
    if (fault.DropResponse) throw HttpError("The connection was lost");

    if (fault.Garble) fault.Garble(response);
    if (request.Progress) request.Progress(std::ssize(response.Body), std::ssize(response.Body));
    co_return response;
}

}  // namespace Zorvala
