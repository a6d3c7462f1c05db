/*
 * Asks the back end for its time, its verdict on this client and its list of game servers, and
 * keeps what later calls need: the clock reading, the verification result and the active server.
 */
#include "Engine/Core/World.h"
#include "Game/Server/APIManager.h"
#include "Game/Server/ApiExchange.h"
#include "Game/Server/DateTimeManager.h"
#include "Platform/System/System.h"

namespace Zorvala {

Task<DateTime> APIManager::GetServerTimeAsync() {
    const DateTime time = co_await Send(Prepare<Endpoints::ServerTime>(), "GetServerTimeAsync", DateTime::MinValue());
    // MinValue is the fallback handed to Send, so it means that no time came and the clock keeps
    // its last reading.
    if (time != DateTime::MinValue()) DateTimeManager::Instance().SetServerTimestamp(time);
    co_return time;
}

Task<ReasonResponse<ClientVerificationResponse>> APIManager::ValidateClientAsync() {
    auto answer = co_await Send(Prepare<Endpoints::ValidateClient>(World::Get<System>().AppVersion()));
    if (answer.IsOk() && answer.Value) _clientVerificationRes = *answer.Value;
    co_return answer;
}

Task<ReasonResponse<std::vector<GameServerResponse>>> APIManager::GetGameServerNodesAsync() {
    auto answer = co_await Send(Prepare<Endpoints::GameServerNodes>(ServerUid()));
    // Runs whenever a list came, whatever the reason code; the overload for a user leaves the
    // active server alone.
    if (answer.Value) SelectNode(*answer.Value);
    co_return answer;
}

Task<ReasonResponse<std::vector<GameServerWithUserResponse>>> APIManager::GetGameServerNodesAsync(std::string userUid) {
    return Send(Prepare<Endpoints::GameServerNodesOfUser>(ServerUid(), userUid));
}

void APIManager::SelectNode(const std::vector<GameServerResponse>& gameServers) {
    const auto node = std::ranges::find(gameServers, ServerUid(), &GameServerResponse::ServerUid);
    // Without a match, as with an empty list, the active server is cleared.
    _activeGameServer = node == gameServers.end() ? std::nullopt : std::optional(*node);
}

}  // namespace Zorvala
