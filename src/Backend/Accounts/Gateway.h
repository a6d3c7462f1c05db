#pragma once

#include "Backend/Call.h"

/// Tells clients whether they are let in, and where the account API and the game node are.
namespace Zorvala::Backend::Gateway {

/// Where clients reach this server: never what a request says, which anyone can make say anything.
const std::string& Address(const Call& call);

ClientVerificationResponse ValidateClient(Call& call, const std::string& version);
std::vector<GameServerResponse> Nodes(Call& call, const std::string& serverUid);
std::vector<GameServerWithUserResponse> NodesOfUser(Call& call, const std::string& serverUid,
                                                    const std::string& userUid);

/// Refuses a game request that names another node, or comes during maintenance.
void RequireOpenNode(const Call& call);

}  // namespace Zorvala::Backend::Gateway
