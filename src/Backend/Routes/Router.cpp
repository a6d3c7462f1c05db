#include "Backend/Routes/Router.h"

#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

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

}  // namespace

void Router::Add(std::string_view route, Handler handler) {
    const std::vector<std::string> words = Split(route, " /");
    _routes.push_back({words.at(0), Split(words.at(1), '/'), std::move(handler)});
}

HttpResponse Router::Dispatch(Call& call) const {
    const std::vector<std::string> segments = call.Request.Segments();
    for (const Route& route : _routes) {
        if (route.Method != call.Request.Method) continue;
        if (const auto values = Match(route.Pattern, segments)) return route.Handle(call, *values);
    }
    HttpResponse response = Refusal("There is no such endpoint.").ToResponse();
    response.Status = 404;
    return response;
}

}  // namespace Zorvala::Backend
