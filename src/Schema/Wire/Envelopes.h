#pragma once

#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

ZORVALA_ENUM(ReasonCode, None = 0, Ok = 1, Failure = 2, BadAuth = 3, InvalidVersion = 4, ServerInMaintenance = 5,
             InvalidXApiKey = 6, TokenExpired = 7, DuplicateEmail = 8, VerifyEmail = 9, InvalidEmailCode = 10,
             CodeExpired = 11, CodeValidated = 12, Ban = 13, NoUser = 14, NameChangeCoolDown = 15);

template <class TValue = void>
struct ReasonResponse;
template <class TValue = void>
struct GameUserResponse;

/// What every answer carries. The reason is None when no answer arrived.
template <>
struct ReasonResponse<> {
    ReasonCode Reason = ReasonCode::None;
    std::string Message;
    ZORVALA_JSON(Reason, Message);

    bool IsOk() const { return Reason == ReasonCode::Ok; }
};

/// An answer with a value.
template <class TValue>
struct ReasonResponse : ReasonResponse<> {
    std::optional<TValue> Value;
    ZORVALA_JSON_EXTENDS(ReasonResponse<>, Value);
};

/// An answer with the player's snapshot.
template <>
struct GameUserResponse<> : ReasonResponse<> {
    std::optional<SGameUser> GameUser;
    ZORVALA_JSON_EXTENDS(ReasonResponse<>, GameUser);
};

/// An answer with the player's snapshot and a value.
template <class TValue>
struct GameUserResponse : GameUserResponse<> {
    std::optional<TValue> Value;
    ZORVALA_JSON_EXTENDS(GameUserResponse<>, Value);
};

}  // namespace Zorvala
