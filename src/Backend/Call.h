#pragma once

#include "Backend/Refusal.h"
#include "Backend/ServerOptions.h"
#include "Backend/SlowWork.h"
#include "Backend/Storage/Store.h"
#include "Base/Random.h"

namespace Zorvala::Backend {

/// An e-mail with a code or a password in it, or with the news of a change that the owner may not have made.
struct Letter {
    std::string To;
    std::string Subject;
    std::string Secret;
};

/// One request being served: one transaction, at one moment.
struct Call {
    const HttpRequest& Request;
    const ServerOptions& Options;
    Store& Data;
    Random& Dice;
    DateTime Now;
    /// Stored with the transaction, and put in the outbox once it is on disk.
    std::vector<Letter>& Letters;
    SlowWork& Work;

    /// Refuses the request when its form lacks the field.
    std::string Field(std::string_view name) const;
    /// An id that is easy to read out and to type. It is no secret.
    std::string NewUid() const;
    const Realm& TheRealm() const { return *Data.Realms.Find(Realm::kKey); }
    /// The player of an account. Refuses the request, and tells the operator, when the record is missing.
    const Player& PlayerOf(const std::string& userUid) const;
    /// The account of a signed-in player. Refuses the request, and tells the operator, when the record is missing.
    const Account& AccountOf(const std::string& userUid) const;
};

/// A request of one signed-in player.
struct Play : Call {
    Player& Me;
};

}  // namespace Zorvala::Backend
