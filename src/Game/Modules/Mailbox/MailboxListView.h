#pragma once

#include "Game/Common/Lists/VantorScrollListView.h"
#include "Game/Modules/Mailbox/MailboxListItemView.h"

namespace Zorvala {

/// The mails, unclaimed ones first. A row's button claims its mail.
class MailboxListView : public VantorScrollListView<Ref<InstanceMailbox>, MailboxListItemView> {
public:
    void UpdateData(std::vector<Ref<InstanceMailbox>> mails);
    void RefreshList();
    Task<> ClaimMailbox(Ref<InstanceMailbox> mail);

protected:
    void OnIconClicked(const Ref<MailboxListItemView>& row) override;

private:
    std::vector<Ref<InstanceMailbox>> _mails;
};

}  // namespace Zorvala
