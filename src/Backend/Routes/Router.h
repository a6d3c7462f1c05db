#pragma once

#include <span>

#include "Backend/Call.h"
#include "Schema/Wire/Operation.h"

namespace Zorvala::Backend {

/// What the placeholders of a route matched, in order.
using PathValues = std::vector<std::string>;

/// Finds the handler of a request by its method and path.
class Router {
public:
    using Handler = std::function<HttpResponse(Call&, const PathValues&)>;

    /// `route` reads like "GET /assets/*": "{}" takes one segment and a closing "*" all that remain. Of two routes
    /// that match, the one added first wins.
    void Add(std::string_view route, Handler handler);
    /// A described endpoint, which may be routed only once.
    void Add(const Operation<>& described, Handler handler);
    void Add(const PublicRoute& described, Handler handler);
    /// Throws unless each of these has its route.
    void RequireRouted(std::span<const Operation<>* const> described) const;

    HttpResponse Dispatch(Call& call) const;
    /// The described endpoint that the request reaches, if any.
    const Operation<>* DescribedOf(const HttpRequest& request) const;

private:
    struct Route {
        std::string Method;
        std::vector<std::string> Pattern;
        Handler Handle;
        const Operation<>* Described = nullptr;
    };

    bool IsRouted(const Operation<>& described) const;
    const Route* Find(const HttpRequest& request, PathValues& values) const;

    std::vector<Route> _routes;
};

}  // namespace Zorvala::Backend
