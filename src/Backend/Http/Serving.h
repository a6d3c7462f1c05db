#pragma once

#include <cstddef>
#include <string>

#include "Backend/Http/Message.h"

// What the back end and its HTTP server, a module of its own that the back end loads when it first listens, hand each
// other. The module reaches the back end only through what it is handed here, never by a name of the program's.

namespace Zorvala::Backend {

/// The back end as the HTTP server sees it.
class RequestHandler {
public:
    /// Never throws: every failure is an answer.
    virtual HttpResponse Handle(const HttpRequest& request) = 0;
    /// The back end's refusal, in its usual form, with this message.
    virtual HttpResponse Refuse(const std::string& message) = 0;
    /// Told the port once it is bound, before any request is served on it.
    virtual void Bound(int port) = 0;

protected:
    ~RequestHandler() = default;
};

/// The HTTP server listening on its port, on threads of its own, until it goes.
class Serving {
public:
    virtual ~Serving() = default;
    virtual int Port() const = 0;
};

struct ServingOptions {
    const char* Host = nullptr;
    /// 0 takes any free one.
    int Port = 0;
    long long MillisecondsToArrive = 0;
    size_t Workers = 0;
    size_t ConnectionsPerAddress = 0;
    size_t WorkersKeptForFew = 0;
    size_t FewConnections = 0;
    size_t MaxBodyBytes = 0;
};

}  // namespace Zorvala::Backend

/// The module's entry: starts serving `handler`, which must outlive what this returns. Where it cannot, returns null
/// and writes why, a text ended by a null, into `whyNot`, as much as fits. The program looks it up by its name.
extern "C" Zorvala::Backend::Serving* zorvala_serve(const Zorvala::Backend::ServingOptions* options,
                                                    Zorvala::Backend::RequestHandler* handler, char* whyNot,
                                                    size_t whyNotBytes);
