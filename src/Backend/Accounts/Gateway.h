#pragma once

#include "Backend/Call.h"

/// Tells clients whether they are let in, and where the account API and the game node are.
namespace Zorvala::Backend::Gateway {

ClientVerificationResponse ValidateClient(Call& call, const std::string& version);
std::vector<GameServerResponse> Nodes(Call& call, const std::string& serverUid);
std::vector<GameServerWithUserResponse> NodesOfUser(Call& call, const std::string& serverUid,
                                                    const std::string& userUid);

/// Refuses a game request that names another node, or comes during maintenance.
void RequireOpenNode(const Call& call);

}  // namespace Zorvala::Backend::Gateway
