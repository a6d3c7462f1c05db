#include "Backend/Routes/Router.h"

#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

// Returns the matched values, or nothing if the pattern does not fit. The pattern needs at least
// one segment, because its last one is read first.
std::optional<PathValues> Match(const std::vector<std::string>& pattern, const std::vector<std::string>& segments) {
    const bool isOpenEnded = pattern.back() == "*";
    if (isOpenEnded ? segments.size() < pattern.size() : segments.size() != pattern.size()) return std::nullopt;

    PathValues values;
    for (size_t i = 0; i < segments.size(); ++i) {
        if ((isOpenEnded && i + 1 >= pattern.size()) || pattern[i] == "{}") {
            values.push_back(segments[i]);
        } else if (pattern[i] != segments[i]) {
            return std::nullopt;
        }
    }
    return values;
}

// The upper-cased name, "GET" for Get, has to equal the method text of a request, since Find
// compares the two as strings.
std::string LineOf(const Operation<>& described) {
    return ToUpper(EnumName(described.Method)) + " " + std::string(described.Path);
}

}  // namespace

void Router::Add(std::string_view route, Handler handler) {
    // The separator is a space with the slash after it, so the path loses its leading slash. A
    // line without that pair makes `at` throw.
    const std::vector<std::string> words = Split(route, " /");
    _routes.push_back({words.at(0), Split(words.at(1), '/'), std::move(handler)});
}

// Leaves Described null, so these routes are unknown to IsRouted and DescribedOf.
void Router::Add(const PublicRoute& described, Handler handler) {
    Add(ToUpper(EnumName(described.Method)) + " " + std::string(described.Prefix) + std::string(described.Rest),
        std::move(handler));
}

void Router::Add(const Operation<>& described, Handler handler) {
    if (IsRouted(described)) {
        throw std::logic_error(LineOf(described) + " has two routes");
    }
    Add(LineOf(described), std::move(handler));
    // A description names its placeholders, as in "{id}", while Match knows only "{}". The loop
    // relies on the route just added being the last.
    for (std::string& segment : _routes.back().Pattern) {
        if (segment.starts_with('{')) segment = "{}";
    }
    _routes.back().Described = &described;
}

void Router::RequireRouted(std::span<const Operation<>* const> described) const {
    for (const Operation<>* each : described) {
        if (!IsRouted(*each)) {
            throw std::logic_error(LineOf(*each) + " has no route");
        }
    }
}

// Compares addresses, not contents, so a copy of a description counts as not routed.
bool Router::IsRouted(const Operation<>& described) const {
    return std::ranges::find(_routes, &described, &Route::Described) != _routes.end();
}

// `values` is written only on a match. The pointer returned leads into _routes and is good only
// until another route is added.
const Router::Route* Router::Find(const HttpRequest& request, PathValues& values) const {
    const std::vector<std::string> segments = request.Segments();
    for (const Route& route : _routes) {
        // A known path with the wrong method is passed over like an unknown one, so it also ends
        // in a 404.
        if (route.Method != request.Method) continue;
        if (auto matched = Match(route.Pattern, segments)) {
            values = std::move(*matched);
            return &route;
        }
    }
    return nullptr;
}

HttpResponse Router::Dispatch(Call& call) const {
    PathValues values;
    if (const Route* route = Find(call.Request, values)) return route->Handle(call, values);
    HttpResponse response = Refusal("There is no such endpoint.").ToResponse();
    response.Status = 404;
    return response;
}

const Operation<>* Router::DescribedOf(const HttpRequest& request) const {
    PathValues values;
    const Route* route = Find(request, values);
    // Null means either that no route matched or that the matching one has no description.
    return route ? route->Described : nullptr;
}

}  // namespace Zorvala::Backend
