#pragma once

#include "Backend/Call.h"

namespace Zorvala::Backend {

/// What the placeholders of a route matched, in order.
using PathValues = std::vector<std::string>;

/// Finds the handler of a request by its method and path.
class Router {
public:
    using Handler = std::function<HttpResponse(Call&, const PathValues&)>;

    /// `route` reads like "PUT /pet/{}/level": "{}" takes one segment and a closing "*" all that remain. Of two routes
    /// that match, the one added first wins.
    void Add(std::string_view route, Handler handler);
    HttpResponse Dispatch(Call& call) const;

private:
    struct Route {
        std::string Method;
        std::vector<std::string> Pattern;
        Handler Handle;
    };

    std::vector<Route> _routes;
};

}  // namespace Zorvala::Backend
