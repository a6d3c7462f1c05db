#pragma once

#include "Base/Format.h"
#include "Platform/Http/HttpMessage.h"
#include "Schema/Wire/Json.h"

namespace Zorvala {

ZORVALA_ENUM(Verb, Get, Post, Put, Delete);

enum class EndpointHost { Gateway, Account, Game };

/// Whose credential a request carries: nobody's, this client's, or the signed-in player's.
enum class EndpointAuth { None, Client, Token };

/// What an endpoint writes to the debug log besides the usual line.
enum class EndpointTrace { None, Address, Answer };

/// One call of the back end, described but not yet addressed. In a path "{0}" stands for the first argument, which
/// becomes exactly one segment.
struct Endpoint {
    template <class... Args>
    static Endpoint Gateway(std::string_view path, const Args&... args) {
        return Make(EndpointHost::Gateway, EndpointAuth::Client, Verb::Get, path, {FormatArg(args)...});
    }
    static Endpoint Account(Verb verb, std::string_view path, HttpFields form = {});
    /// An account call whose path holds the state token, which must stay out of the log.
    static Endpoint WebSignIn(Verb verb, std::string_view path, const std::string& stateToken, HttpFields form = {});
    template <class... Args>
    static Endpoint Game(Verb verb, std::string_view path, const Args&... args) {
        return Make(EndpointHost::Game, EndpointAuth::Token, verb, path, {FormatArg(args)...});
    }

    Endpoint As(EndpointAuth auth) &&;
    Endpoint Trace(EndpointTrace trace) &&;
    template <class T>
    Endpoint Json(const T& value) && {
        Body = ToJson(value);
        return std::move(*this);
    }

    EndpointHost Host;
    EndpointAuth Auth;
    Verb Method;
    std::string Path;
    std::string LoggedPath;
    HttpFields Form;
    std::optional<std::string> Body;
    EndpointTrace Traced = EndpointTrace::None;

private:
    static Endpoint Make(EndpointHost host, EndpointAuth auth, Verb verb, std::string_view path,
                         std::vector<FormatArg> args);
};

}  // namespace Zorvala
