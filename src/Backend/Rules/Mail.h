#pragma once

#include "Backend/Call.h"
#include "Schema/ResourceText.h"

/// The mailbox.
namespace Zorvala::Backend::Mail {

/// Without a number of days, the mail never expires.
void Send(const Call& call, Player& to, std::string title, std::string text, const std::vector<ResourceAmount>& rewards,
          std::optional<int> days = std::nullopt);

std::vector<SInbox> Inbox(Play& play);
InboxMailClaimed Claim(Play& play, const std::string& mailUid);
InboxMailClaimed ClaimAll(Play& play);
/// Takes the expired mail along, which would otherwise keep the client's unread mark lit.
InboxMailDeleted DeleteRead(Play& play);

}  // namespace Zorvala::Backend::Mail
