#pragma once

#include <tuple>

#include "Backend/Routes/Router.h"
#include "Base/Text.h"
#include "Schema/Wire/Endpoints.h"

namespace Zorvala::Backend {

/// Hands a rule its arguments: the path's values in order, then the JSON body for the one left over.
class Arguments {
public:
    Arguments(const HttpRequest& request, const PathValues& values) : _request(request), _values(values) {}

    template <class Result, class Context, class... Parameters>
    Result Apply(Result (*rule)(Context&, Parameters...), std::type_identity_t<Context>& context) {
        // The braces keep the arguments in order.
        return std::apply(
            rule, std::tuple<Context&, std::decay_t<Parameters>...>{context, Next<std::decay_t<Parameters>>()...});
    }

private:
    template <class T>
    T Next() {
        if (_taken == _values.size()) return FromBody<T>();
        const std::optional<T> value = FromSegment<T>(_values[_taken++]);
        Require(value.has_value(), "The address holds a value that is not valid.");
        return *value;
    }

    template <class T>
    static std::optional<T> FromSegment(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) return text;
        if constexpr (std::is_same_v<T, int>) return ParseInt(text);
        if constexpr (std::is_same_v<T, bool>) return ParseBool(text);
        if constexpr (std::is_enum_v<T>) return ParseEnum<T>(text);
        return std::nullopt;
    }

    template <class T>
    T FromBody() const {
        try {
            return FromJson<T>(_request.Body);
        } catch (const JsonException& error) {
            throw Refusal(std::string("The request's body cannot be read. ") + error.what() + ".");
        }
    }

    const HttpRequest& _request;
    const PathValues& _values;
    size_t _taken = 0;
};

/// Holds a rule to its endpoint's description: one parameter for each placeholder of the path, then one for the JSON
/// body if there is one, and in its envelope the answer that the client reads.
template <const auto& Described, template <class> class Envelope, class Result, class Context, class... Parameters>
void RequireFit(Result (*)(Context&, Parameters...)) {
    static_assert(Endpoints::IsListed(Described));
    static_assert(sizeof...(Parameters) == Described.Parameters + (Described.Body == BodyKind::Json ? 1 : 0),
                  "the rule takes one parameter for each placeholder, then the body");
    static_assert(std::is_same_v<Envelope<Result>, AnswerOf<Described>>, "the client reads another answer");
}

/// Runs a rule and wraps its result, if it has one, in an Ok envelope.
template <template <class> class Envelope, class Result, class Context, class... Parameters>
Envelope<Result> Answer(Result (*rule)(Context&, Parameters...), std::type_identity_t<Context>& context,
                        const PathValues& values) {
    Arguments arguments(context.Request, values);
    Envelope<Result> answer;
    if constexpr (std::is_void_v<Result>) {
        arguments.Apply(rule, context);
    } else {
        answer.Value = arguments.Apply(rule, context);
    }
    answer.Reason = ReasonCode::Ok;
    return answer;
}

}  // namespace Zorvala::Backend
