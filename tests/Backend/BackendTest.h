/*
 * Lets a test play against a server in its own process: requests go straight to Server::Handle,
 * and state can be read or changed through Server::Edit. A Client pairs a login with that server
 * and turns short routes into authorized requests, whose answers Send parses and Get insists on
 * being Ok. The fixture builds the server and one guest, and the server's clock reads the
 * fixture's `now`.
 */
#pragma once

#include <gtest/gtest.h>

#include "Backend/Rules/Holdings.h"
#include "Backend/Staging.h"
#include "Schema/TestDatabase.h"

namespace Zorvala::Backend {

constexpr const char* kClientId = "test-client";

/// A signed-in device that calls a server in the same process.
class Client {
public:
    Client(Server& server, UserLoginResponse login) : Login(std::move(login)), _server(&server) {
        server.Edit(Uid(), [this](Play& play) { NodeToken = play.TheRealm().NodeToken; });
    }

    const std::string& Uid() const { return *Login.UserUid; }

    /// `route` is "METHOD /path", the path being that below /GameUser/self.
    HttpRequest Request(const std::string& route, std::string body = {}) const {
        // A bare "GET" has no space, so the method is the whole text and min(npos, 2) + 1 = 3
        // gives an empty path. In "PUT /x" the space is at 3 and the path starts at 4.
        const size_t space = route.find(' ');
        return {route.substr(0, space),
                "/GameUser/self" + route.substr(std::min(space, route.size() - 1) + 1),
                {{"Authorization", "bearer " + *Login.AccessToken}, {"GameServerNode", NodeToken}},
                std::move(body)};
    }

    template <class Answer = GameUserResponse<>>
    Answer Send(const std::string& route, std::string body = {}) const {
        return FromJson<Answer>(_server->Handle(Request(route, std::move(body))).Body);
    }
    bool Accepted(const std::string& route, std::string body = {}) const {
        return Send<ReasonResponse<>>(route, std::move(body)).IsOk();
    }
    /// The value of an answer that has to be Ok.
    template <class Value>
    Value Get(const std::string& route, std::string body = {}) const {
        auto answer = Send<ReasonResponse<Value>>(route, std::move(body));
        if (!answer.IsOk()) throw std::runtime_error(route + " was refused: " + answer.Message);
        return std::move(*answer.Value);
    }

    void Edit(const std::function<void(Play&)>& edit) const { _server->Edit(Uid(), edit); }
    SGameUser Self() const { return Send("GET").GameUser.value(); }
    Player State() const {
        // Copied inside the callback, so the result is a snapshot that later requests leave as it
        // was.
        Player state;
        Edit([&](Play& play) { state = play.Me; });
        return state;
    }
    int64_t Count(ItemType item) const { return Holdings::Count(State(), item); }

    UserLoginResponse Login;
    std::string NodeToken;

private:
    Server* _server;
};

/// A server in memory, on a clock that the test moves, and a new guest.
class BackendTest : public testing::Test {
protected:
    ServerOptions Options() {
        LoadTestDatabase();
        return {.ClientId = kClientId,
                .Address = "http://zorvala.test",
                .TokenSeconds = 1'000'000'000,
                .PasswordIterations = 1000,
                .Clock = [this] { return now; },
                .Seed = 7};
    }

    /// A Wednesday.
    DateTime now{2026, 3, 4, 12};
    // Members are built in this order: the clock's `now` must exist before the server, and the
    // server before the client that keeps a pointer to it.
    Server server{Options()};
    Client me{server, server.CreateGuest("Tester")};
};

}  // namespace Zorvala::Backend
