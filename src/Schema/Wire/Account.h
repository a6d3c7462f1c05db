#pragma once

#include "Schema/Wire/Json.h"

namespace Zorvala {

ZORVALA_ENUM(AuthType, Guest = 1, Email = 2, Google = 3);
ZORVALA_ENUM(GameServerState, Offline = 0, Maintenance = 1, Live = 2);

/// What the gateway tells a client that it accepts.
struct ClientVerificationResponse {
    std::string MinVersion;
    std::string LatestVersion;
    std::string ClientDownloadUrl;
    std::string AccountAPIUrl;
    std::string ServerUid;
    bool Maintenance = false;
    ZORVALA_JSON(MinVersion, LatestVersion, ClientDownloadUrl, AccountAPIUrl, ServerUid, Maintenance);
};

/// The sign-in data. It is stored on the device as it came, so absent members stay absent.
struct UserLoginResponse {
    std::optional<std::string> UserUid;
    std::optional<std::string> AccessToken;
    std::optional<std::string> RefreshToken;
    std::optional<std::string> Username;
    std::optional<std::string> DisplayName;
    ZORVALA_JSON(UserUid, AccessToken, RefreshToken, Username, DisplayName);
};

/// When the mailed code expires.
struct EmailSignUpResponse {
    DateTime ExpiredAt;
    ZORVALA_JSON(ExpiredAt);
};

/// One game-server node. `SingalRUrl` is spelled so on the wire.
struct GameServerResponse {
    std::string ServerUid;
    std::string ServerNodeToken;
    std::string ApiUrl;
    std::string SingalRUrl;
    std::string Name;
    GameServerState State = GameServerState::Offline;
    ZORVALA_JSON(ServerUid, ServerNodeToken, ApiUrl, SingalRUrl, Name, State);
};

/// A player's account on one node, in short.
struct SPlayerInfoBase {
    std::string UserUid;
    std::string DisplayName;
    int Level = 0;
    ZORVALA_JSON(UserUid, DisplayName, Level);
};

/// A node together with the player's account on it.
struct GameServerWithUserResponse : GameServerResponse {
    std::optional<SPlayerInfoBase> UserInfo;
    ZORVALA_JSON_EXTENDS(GameServerResponse, UserInfo);
};

}  // namespace Zorvala
