#pragma once

#include <deque>

#include "Game/MainApp.h"
#include "Game/Server/APIManager.h"
#include "Platform/Http/InProcessHttp.h"
#include "Schema/TestDatabase.h"
#include "Support/WorldTest.h"

namespace Zorvala {

/// A client that is signed in to a scripted server, which records each request and answers with literal texts.
class ApiTest : public WorldTest {
protected:
    static constexpr const char* kOk = R"({"Reason":1})";
    static constexpr const char* kFailure = R"({"Reason":2,"Message":"No"})";

    ApiTest() {
        LoadTestDatabase();
        Connect();
        Api().SetLoginData(UserLoginResponse{"me", "ACCESS", "REFRESH"});
        Api().SetStateToken("STATE");
    }
    /// The world ends first, since its transport serves what is still on its way from the answers held here.
    ~ApiTest() override { _world.reset(); }

    /// Gives the current world its configuration, its transport and a game-server node.
    void Connect() {
        MainApp::AppConfig() = AppConfig{.GatewayURL = "http://gate", .ClientId = "CLIENT", .EnableDebugLog = true};
        _http = &World::Provide<Http>(
            MakeRef<InProcessHttp>([this](const HttpRequest& request) { return Serve(request); }));
        _answers = {R"({"Reason":1,"Value":{"AccountAPIUrl":"http://account","ServerUid":"s1"}})",
                    R"({"Reason":1,"Value":[{"ServerUid":"s1","ServerNodeToken":"NODE","ApiUrl":"http://game"}]})"};
        Await(Api().ValidateClientAsync());
        Await(Api().GetGameServerNodesAsync());
        _requests.clear();
    }

    static APIManager& Api() { return APIManager::Instance(); }

    /// An Ok answer whose snapshot of the player "me" has these further members.
    static std::string WithSnapshot(const std::string& members) {
        return R"({"Reason":1,"GameUser":{"Uid":"me",)" + members + "}}";
    }
    static void TakeSnapshot(const std::string& members) {
        Api().UpdateUserData(*FromJson<GameUserResponse<>>(WithSnapshot(members)).GameUser);
    }

    int RequestsTo(std::string_view pathEnd) const {
        return std::ranges::count_if(_requests, [&](const HttpRequest& each) { return each.Url.ends_with(pathEnd); });
    }

    /// The next answers, and the one given once they have run out.
    std::deque<std::string> _answers;
    HttpResponse _usualResponse{200, kFailure};
    std::vector<HttpRequest> _requests;
    InProcessHttp* _http = nullptr;

private:
    HttpResponse Serve(const HttpRequest& request) {
        _requests.push_back(request);
        if (_answers.empty()) return _usualResponse;
        const HttpResponse response{200, _answers.front()};
        _answers.pop_front();
        return response;
    }
};

}  // namespace Zorvala
