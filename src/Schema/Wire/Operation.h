#pragma once

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "Base/Enum.h"

namespace Zorvala {

ZORVALA_ENUM(Verb, Get, Post, Put, Delete);

/// Which server answers: the gateway, the account API or the player's game node.
enum class ApiHost { Gateway, Account, Game };

/// Whose credential a request carries: nobody's, this client's, or the signed-in player's.
enum class Credential { None, Client, Token };

/// What a request carries besides its address: nothing, a form, or one JSON value.
enum class BodyKind { None, Form, Json };

template <class TValue>
struct GameUserResponse;

template <class TAnswer = void>
struct Operation;

/// One endpoint as client and server both know it. In the path "{0}", "{1}", ... stand for the arguments in their
/// order, each one whole segment; the server's rule takes a JSON body, if any, after them.
template <>
struct Operation<> {
    ApiHost Host;
    Verb Method;
    std::string_view Path;
    BodyKind Body;
    Credential Auth;
    /// The path holds a secret, which stays out of the log.
    bool SecretPath = false;
    /// The answer brings the player's snapshot.
    bool WithSnapshot = false;
    int Parameters = 0;

protected:
    /// Refuses, at compile time, a path that does not start with a slash, or whose placeholders are not whole
    /// segments numbered in order.
    static consteval int CountParameters(std::string_view path) {
        if (!path.starts_with('/')) throw "a path starts with a slash";
        int count = 0;
        for (size_t start = 1; start <= path.size();) {
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string_view segment = path.substr(start, end - start);
            if (segment.starts_with('{')) {
                if (segment.size() != 3 || segment[1] != '0' + count || segment[2] != '}') {
                    throw "placeholders are {0}, {1}, ... in order";
                }
                ++count;
            } else if (segment.find_first_of("{}") != std::string_view::npos) {
                throw "a placeholder is a whole segment";
            }
            start = end + 1;
        }
        return count;
    }
};

template <class A>
constexpr bool kCarriesSnapshot = false;
template <class V>
constexpr bool kCarriesSnapshot<GameUserResponse<V>> = true;

/// An endpoint together with the type of its answer.
template <class TAnswer>
struct Operation : Operation<> {
    using Answer = TAnswer;

    consteval Operation(ApiHost host, Verb method, std::string_view path, BodyKind body, Credential auth)
        : Operation<>{host, method, path, body, auth, false, kCarriesSnapshot<TAnswer>, CountParameters(path)} {}

    /// The same endpoint for the signed-in player only.
    consteval Operation SignedIn() const { return With(&Operation::Auth, Credential::Token); }
    /// The same endpoint open to anyone.
    consteval Operation Open() const { return With(&Operation::Auth, Credential::None); }
    consteval Operation Secret() const { return With(&Operation::SecretPath, true); }

private:
    template <class Member, class Value>
    consteval Operation With(Member member, Value value) const {
        Operation changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// A page or a file that the server offers beside the API: without an envelope or a credential, answered with
/// nothing, bytes or a web page. A client puts its own part of the address, such as a file's name, after the prefix.
struct PublicRoute {
    Verb Method;
    std::string_view Prefix;
    /// What the server matches after the prefix: "{}" one segment, a closing "*" all that remain.
    std::string_view Rest = "";
};

/// The type of a described endpoint's answer.
template <const auto& Described>
using AnswerOf = typename std::remove_cvref_t<decltype(Described)>::Answer;

/// An endpoint of the gateway, for any copy of the client.
template <class Answer>
consteval Operation<Answer> GatewayEndpoint(std::string_view path) {
    return {ApiHost::Gateway, Verb::Get, path, BodyKind::None, Credential::Client};
}

/// An endpoint of the account API, for any copy of the client.
template <class Answer>
consteval Operation<Answer> AccountEndpoint(Verb method, std::string_view path, BodyKind body) {
    return {ApiHost::Account, method, path, body, Credential::Client};
}

/// An endpoint of the game node, for the signed-in player.
template <class Answer>
consteval Operation<Answer> GameEndpoint(Verb method, std::string_view path, BodyKind body = BodyKind::None) {
    return {ApiHost::Game, method, path, body, Credential::Token};
}

}  // namespace Zorvala
