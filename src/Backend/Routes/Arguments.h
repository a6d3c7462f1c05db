#pragma once

#include <tuple>

#include "Backend/Routes/Router.h"
#include "Base/Text.h"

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
