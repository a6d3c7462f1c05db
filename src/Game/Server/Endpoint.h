#pragma once

#include "Base/Format.h"
#include "Platform/Http/HttpMessage.h"
#include "Schema/Wire/Endpoints.h"
#include "Schema/Wire/Json.h"

namespace Zorvala {

/// What an endpoint writes to the debug log besides the usual line.
enum class EndpointTrace { None, Address, Answer };

/// One call of the back end, its arguments filled in but not yet addressed.
struct Endpoint {
    /// Each argument becomes exactly one segment of the path.
    static Endpoint Fill(const Operation<>& operation, std::vector<FormatArg> args);

    ApiHost Host;
    Credential Auth;
    Verb Method;
    std::string Path;
    std::string LoggedPath;
    HttpFields Form;
    std::optional<std::string> Body;
    EndpointTrace Traced = EndpointTrace::None;
};

/// A call that knows the type of its answer.
template <class Answer>
struct EndpointOf : Endpoint {
    EndpointOf Trace(EndpointTrace trace) && {
        Traced = trace;
        return std::move(*this);
    }
};

namespace Detail {

template <const auto& Described, BodyKind Body, class... Args>
EndpointOf<AnswerOf<Described>> Fill(const Args&... args) {
    static_assert(Endpoints::IsListed(Described));
    static_assert(Described.Body == Body, "the endpoint takes another body");
    static_assert(Described.Parameters == sizeof...(Args), "one argument for each placeholder of the path");
    return {Endpoint::Fill(Described, {FormatArg(args)...})};
}

}  // namespace Detail

/// A call of a described endpoint that carries nothing but its address.
template <const auto& Described, class... Args>
EndpointOf<AnswerOf<Described>> Prepare(const Args&... args) {
    return Detail::Fill<Described, BodyKind::None>(args...);
}

template <const auto& Described, class... Args>
EndpointOf<AnswerOf<Described>> PrepareForm(HttpFields form, const Args&... args) {
    auto endpoint = Detail::Fill<Described, BodyKind::Form>(args...);
    endpoint.Form = std::move(form);
    return endpoint;
}

/// The JSON body comes first, the path's arguments after it.
template <const auto& Described, class Value, class... Args>
EndpointOf<AnswerOf<Described>> PrepareJson(const Value& body, const Args&... args) {
    auto endpoint = Detail::Fill<Described, BodyKind::Json>(args...);
    endpoint.Body = ToJson(body);
    return endpoint;
}

}  // namespace Zorvala
