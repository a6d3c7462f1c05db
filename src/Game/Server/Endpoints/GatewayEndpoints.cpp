#include "Engine/Core/World.h"
#include "Game/Server/APIManager.h"
#include "Game/Server/ApiExchange.h"
#include "Game/Server/DateTimeManager.h"
#include "Platform/System/System.h"

namespace Zorvala {

Task<DateTime> APIManager::GetServerTimeAsync() {
    const DateTime time = co_await Send<DateTime>(Endpoint::Gateway("/Gateway/time").As(EndpointAuth::None),
                                                  "GetServerTimeAsync", DateTime::MinValue());
    if (time != DateTime::MinValue()) DateTimeManager::Instance().SetServerTimestamp(time);
    co_return time;
}

Task<ReasonResponse<ClientVerificationResponse>> APIManager::ValidateClientAsync() {
    auto answer = co_await Send<ReasonResponse<ClientVerificationResponse>>(
        Endpoint::Gateway("/Gateway/client/{0}/validate", World::Get<System>().AppVersion()));
    if (answer.IsOk() && answer.Value) _clientVerificationRes = *answer.Value;
    co_return answer;
}

Task<ReasonResponse<std::vector<GameServerResponse>>> APIManager::GetGameServerNodesAsync() {
    auto answer = co_await Send<ReasonResponse<std::vector<GameServerResponse>>>(
        Endpoint::Gateway("/GameServer/node/state/{0}", ServerUid()));
    if (answer.Value) SelectNode(*answer.Value);
    co_return answer;
}

Task<ReasonResponse<std::vector<GameServerWithUserResponse>>> APIManager::GetGameServerNodesAsync(std::string userUid) {
    return Send<ReasonResponse<std::vector<GameServerWithUserResponse>>>(
        Endpoint::Gateway("/GameServer/node/state/{0}/user/{1}", ServerUid(), userUid));
}

void APIManager::SelectNode(const std::vector<GameServerResponse>& gameServers) {
    const auto node = std::ranges::find(gameServers, ServerUid(), &GameServerResponse::ServerUid);
    _activeGameServer = node == gameServers.end() ? std::nullopt : std::optional(*node);
}

}  // namespace Zorvala
