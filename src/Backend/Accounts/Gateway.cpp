/*
 * Checks a client's version against the configured minimum, describes the one game node of this
 * server, and turns away game requests that may not reach it. ValidateClient hands out the server
 * uid that Nodes asks for, and Nodes hands out the node token that RequireOpenNode expects in a
 * header. Maintenance is merely reported by the first two and refused by the last, so clients can
 * still learn of it.
 */
#include "Backend/Accounts/Gateway.h"

#include "Backend/Rules/Standing.h"
#include "Base/Crypto.h"
#include "Base/Text.h"
#include "Schema/Wire/Endpoints.h"

namespace Zorvala::Backend::Gateway {
namespace {

constexpr const char* kServerUid = "local";

/// Numbers that compare as versions do; a piece that is no number counts as 0.
std::vector<int> VersionNumbers(const std::string& version) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(version, '.')) numbers.push_back(ParseInt(piece).value_or(0));
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    // Without trailing zeros "1.2.0" and "1.2" both give {1, 2}; otherwise the shorter list would
    // compare as the older version. Numbers also put "1.10" above "1.9", which text would not.
    return numbers;
}

}  // namespace

const std::string& Address(const Call& call) {
    Require(!call.Options.Address.empty(), "The server does not know the address at which it is reached.");
    return call.Options.Address;
}

ClientVerificationResponse ValidateClient(Call& call, const std::string& version) {
    const std::string& minimum = call.Options.MinVersion;
    if (VersionNumbers(version) < VersionNumbers(minimum)) {
        throw Refusal("Please update the game to version " + minimum + " or later.", ReasonCode::InvalidVersion);
    }
    // The options hold a single version, so a client that gets this far is at or above both
    // versions named here.
    return {.MinVersion = minimum,
            .LatestVersion = minimum,
            .ClientDownloadUrl = Address(call) + std::string(Endpoints::SupportPage.Prefix),
            .AccountAPIUrl = Address(call),
            .ServerUid = kServerUid,
            .Maintenance = call.Options.Maintenance};
}

std::vector<GameServerResponse> Nodes(Call& call, const std::string& serverUid) {
    Require(serverUid == kServerUid, "There is no such server.");
    return {{.ServerUid = kServerUid,
             .ServerNodeToken = call.TheRealm().NodeToken,
             .ApiUrl = Address(call),
             .Name = "Zorvala",
             .State = call.Options.Maintenance ? GameServerState::Maintenance : GameServerState::Live}};
}

std::vector<GameServerWithUserResponse> NodesOfUser(Call& call, const std::string& serverUid,
                                                    const std::string& userUid) {
    const Player& player = Found(call.Data.Players.Find(userUid), "There is no such player.");
    // `front` needs no check: Nodes returns exactly one entry or throws for another server uid.
    return {{Nodes(call, serverUid).front(),
             SPlayerInfoBase{player.Uid, player.Profile.DisplayName, Standing::Level(player)}}};
}

void RequireOpenNode(const Call& call) {
    // The token is checked first, so a request for another node gets BadAuth even during
    // maintenance.
    Require(Crypto::SecretsEqual(call.Request.Header("GameServerNode"), call.TheRealm().NodeToken),
            "The request is meant for another game server.", ReasonCode::BadAuth);
    Require(!call.Options.Maintenance, "The server is under maintenance. Please come back later.",
            ReasonCode::ServerInMaintenance);
}

}  // namespace Zorvala::Backend::Gateway
