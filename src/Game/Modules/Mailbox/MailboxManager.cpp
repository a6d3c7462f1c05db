/*
 * Holds the mails by their id and changes them by what the server answers. A claim merges the
 * returned mails, a delete drops them, and both then raise MailboxUpdatedEvt for the views to read
 * the mailbox again. A failed call leaves the mails as they were and raises nothing.
 */
#include "Game/Modules/Mailbox/MailboxManager.h"

#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceMailbox.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

void MailboxManager::UpdateMailbox(const std::vector<SInbox>& mails) {
    for (const SInbox& mail : mails) {
        // A known mail is updated in place rather than replaced, so that whoever holds its Ref
        // sees the new state.
        if (const auto* known = _mailbox.Find(mail.Uid)) {
            (*known)->UpdateData(mail);
        } else {
            _mailbox[mail.Uid] = MakeRef<InstanceMailbox>(mail);
        }
    }
    // Raised once after the whole list, and for an empty list too; PageMailbox needs that to show
    // its empty label.
    MailboxUpdatedEvt();
}

bool MailboxManager::HasUnclaimedMails() const {
    return std::ranges::any_of(_mailbox, [](const auto& entry) { return !entry.second->IsClaimed(); });
}

// The HUD is held by whoever wants it held: a row's claim does, Claim All does not.
Task<GameUserResponse<InboxMailClaimed>> MailboxManager::ApiMailboxClaim(Ref<InstanceMailbox> mail) {
    auto answer = co_await APIManager::Instance().DoServerCall(
        [mail](APIManager& api) { return mail ? api.ClaimMail(mail->Uid()) : api.ClaimMails(); });
    if (answer.IsOk()) {
        // Awaited before the merge, so the mails turn claimed, and the listeners hear of it, only
        // after this call has finished.
        co_await PageManager::Instance().ShowCollectResourcesAsync(
            {.Resources = RewardDisplay::FromRecords(answer.Value->RewardDisplays),
             .TitleType = CollectResourceTitleType::Inbox});
        UpdateMailbox(answer.Value->Mails);
    }
    co_return answer;
}

Task<ApiResponseType> MailboxManager::ApiMailboxDelete() {
    const auto answer =
        co_await APIManager::Instance().DoServerCall([](APIManager& api) { return api.DeleteClaimedMails(); });
    if (!answer.IsOk()) co_return ApiResponseType::Error;

    // The answer decides which mails go, not the claimed state in this copy.
    for (const SInbox& mail : answer.Value->Mails) _mailbox.erase(mail.Uid);
    MailboxUpdatedEvt();
    co_return ApiResponseType::Success;
}

}  // namespace Zorvala
