/*
 * Shows the mailbox and runs Claim All and the deletion of claimed mails. The page opens with the
 * mails already known and then fetches if its parameter asks for it. Results reach the list
 * through MailboxUpdatedEvt and RefreshUi, not through what the calls return. Claim All and the
 * deletion share _waitingForServer, so neither starts while the other is under way.
 */
#include "Game/Modules/Mailbox/PageMailbox.h"

#include "Game/Data/InstanceMailbox.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Mailbox/MailboxListView.h"
#include "Game/Modules/Mailbox/MailboxManager.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageMailbox);

void PageMailbox::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("btnClose", _btnClose);
    fields.Required("btnDeleteRead", _btnDeleteRead);
    fields.Required("btnClaimAll", _btnClaimAll);
    fields.Required("listView", _listView);
    fields.Required("emptyLabel", _emptyLabel);
}

void PageMailbox::OnCreate() {
    _btnClose->OnClick(this, &PageMailbox::ClosePage);
    _btnDeleteRead->OnClick(this, &PageMailbox::OnDeleteReadClicked);
    _btnClaimAll->OnClickAsync(this, &PageMailbox::OnClaimAllClicked);
    MailboxManager::Instance().MailboxUpdatedEvt.Add(this, &PageMailbox::RefreshUi);
}

void PageMailbox::TransitInStarted() {
    _listView->UpdateData(MailboxManager::Instance().GetMailbox());
    // Hidden at first, even over an empty list, as a fetch may still bring mails. RefreshUi shows
    // it once an update finds the mailbox empty.
    _emptyLabel->SetActive(false);
    ZorvalaPage::TransitInStarted();
    if (Data().Data) RetrieveMail().Forget();
}

Task<> PageMailbox::RetrieveMail() {
    const auto answer = co_await APIManager::Instance().DoServerCall([](APIManager& api) { return api.GetMails(); });
    if (answer.IsOk()) MailboxManager::Instance().UpdateMailbox(*answer.Value);
}

void PageMailbox::RefreshUi() {
    const auto mails = MailboxManager::Instance().GetMailbox();
    _listView->UpdateData(mails);
    _emptyLabel->SetActive(mails.empty());
}

Task<> PageMailbox::OnClaimAllClicked() {
    if (_waitingForServer || !MailboxManager::Instance().HasUnclaimedMails()) co_return;
    // The guard lives in the coroutine's frame, so the flag stays raised across the await and is
    // released when the coroutine ends, whatever the server answered.
    const ScopeGuard waiting = RaiseFlag(_waitingForServer);
    co_await MailboxManager::Instance().ApiMailboxClaim();
}

void PageMailbox::OnDeleteReadClicked() {
    // Only Confirm carries a callback, so Cancel deletes nothing.
    const DialogueCallback confirm(this, [this](Ref<PageGenericDialogue>) { DoDeleteRead().Forget(); });
    MainAppDialogues::ShowGenericDialogue(
        "Delete Read Mail",
        "Are you sure you wish to delete all read mail? \nMail with unclaimed rewards will not be deleted.",
        {.Primary = {"Cancel"}, .Secondary = {"Confirm", confirm}});
}

Task<> PageMailbox::DoDeleteRead() {
    const auto isClaimed = [](const auto& mail) { return mail->IsClaimed(); };
    // Checked after the confirmation and not when the dialogue opens, because both the flag and
    // the mailbox may change while it is up.
    if (_waitingForServer || std::ranges::none_of(MailboxManager::Instance().GetMailbox(), isClaimed)) co_return;
    const ScopeGuard waiting = RaiseFlag(_waitingForServer);
    co_await MailboxManager::Instance().ApiMailboxDelete();
}

}  // namespace Zorvala
