#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Game/Runtime/BaseManager.h"
#include "Game/Server/ApiResponse.h"
#include "Schema/Wire/Envelopes.h"
#include "Schema/Wire/Features.h"

namespace Zorvala {

class InstanceMailbox;

/// The client's copy of the mails, in the order of their arrival.
class MailboxManager : public BaseManager<MailboxManager> {
public:
    Event<> MailboxUpdatedEvt;

    /// Merges the list; mails that it lacks stay.
    void UpdateMailbox(const std::vector<SInbox>& mails);
    void Clear() { _mailbox.clear(); }

    std::vector<Ref<InstanceMailbox>> GetMailbox() const { return _mailbox.Values(); }
    /// Expired mails count too.
    bool HasUnclaimedMails() const;

    /// Claims one mail, or every mail when given none, and presents the rewards.
    Task<GameUserResponse<InboxMailClaimed>> ApiMailboxClaim(Ref<InstanceMailbox> mail = nullptr);
    /// Deletes the claimed mails.
    Task<ApiResponseType> ApiMailboxDelete();

private:
    OrderedMap<std::string, Ref<InstanceMailbox>> _mailbox;
};

}  // namespace Zorvala
