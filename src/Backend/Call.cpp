#include "Backend/Call.h"

#include <fmt/format.h>

#include "Backend/Http/Form.h"
#include "Base/Log.h"

namespace Zorvala::Backend {

std::string Call::Field(std::string_view name) const {
    const std::optional<std::string> value = FormField(Request, name);
    if (!value) throw Refusal("The request lacks the field " + std::string(name) + ".");
    return *value;
}

const Player& Call::PlayerOf(const std::string& userUid) const {
    if (const Player* player = Data.Players.Find(userUid)) return *player;
    Log::Error(fmt::format("The account {} has no player record in the data file", userUid));
    throw Refusal("Your player data is missing on the server. See Support in the settings.");
}

const Account& Call::AccountOf(const std::string& userUid) const {
    if (const Account* account = Data.Accounts.Find(userUid)) return *account;
    Log::Error(fmt::format("The player {} has no account record in the data file", userUid));
    throw Refusal("Your account is missing on the server. See Support in the settings.");
}

std::string Call::NewUid() const {
    constexpr std::string_view kLetters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    constexpr size_t kLength = 10;
    std::string uid;
    while (uid.size() < kLength) uid += Dice.Pick(kLetters);
    return uid;
}

}  // namespace Zorvala::Backend
