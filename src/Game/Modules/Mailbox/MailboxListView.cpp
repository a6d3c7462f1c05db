/*
 * Keeps the mails in the order given and shows a sorted copy of them. A row's click claims its
 * mail if it is neither claimed nor expired, and a successful claim sorts again from the kept
 * order.
 */
#include "Game/Modules/Mailbox/MailboxListView.h"

#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Data/InstanceMailbox.h"
#include "Game/Modules/Mailbox/MailboxManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(MailboxListView);

void MailboxListView::UpdateData(std::vector<Ref<InstanceMailbox>> mails) {
    _mails = std::move(mails);
    RefreshList();
}

void MailboxListView::RefreshList() {
    auto ordered = _mails;
    // False sorts before true, and the stable sort keeps the given order within both groups:
    // claimed A, open B, open C becomes B, C, A.
    std::ranges::stable_sort(ordered, {}, [](const auto& mail) { return mail->IsClaimed(); });
    SetData(std::move(ordered));
}

void MailboxListView::OnIconClicked(const Ref<MailboxListItemView>& row) {
    const Ref<InstanceMailbox>& mail = row->Data();
    if (mail && !mail->IsClaimed() && !mail->IsExpired()) ClaimMailbox(mail).Forget();
}

Task<> MailboxListView::ClaimMailbox(Ref<InstanceMailbox> mail) {
    const TopMenuPause pause = TopMenuPause::Take();
    // The list may have stopped running during the wait, so it is asked again before it is
    // refreshed.
    if ((co_await MailboxManager::Instance().ApiMailboxClaim(mail)).IsOk() && IsRunning()) RefreshList();
}

}  // namespace Zorvala
