#include "Game/Server/Endpoint.h"

namespace Zorvala {

Endpoint Endpoint::Make(EndpointHost host, EndpointAuth auth, Verb verb, std::string_view path,
                        std::vector<FormatArg> args) {
    for (FormatArg& arg : args) arg = PercentEncode(ToString(arg));
    const std::string filled = FormatList(path, args);
    return {.Host = host, .Auth = auth, .Method = verb, .Path = filled, .LoggedPath = filled};
}

Endpoint Endpoint::Account(Verb verb, std::string_view path, HttpFields form) {
    Endpoint endpoint = Make(EndpointHost::Account, EndpointAuth::Client, verb, path, {});
    endpoint.Form = std::move(form);
    return endpoint;
}

Endpoint Endpoint::WebSignIn(Verb verb, std::string_view path, const std::string& stateToken, HttpFields form) {
    Endpoint endpoint = Account(verb, Format(path, PercentEncode(stateToken)), std::move(form));
    endpoint.LoggedPath = Format(path, "***");
    return endpoint;
}

Endpoint Endpoint::As(EndpointAuth auth) && {
    Auth = auth;
    return std::move(*this);
}

Endpoint Endpoint::Trace(EndpointTrace trace) && {
    Traced = trace;
    return std::move(*this);
}

}  // namespace Zorvala
