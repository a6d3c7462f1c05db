#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class MailboxListView;

/// The inbox. The parameter asks it to fetch the mails as it opens.
class PageMailbox : public ZorvalaPage<ZorvalaPageParam<bool>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    Task<> RetrieveMail();
    void RefreshUi();
    Task<> OnClaimAllClicked();
    void OnDeleteReadClicked();
    Task<> DoDeleteRead();

    Ref<ZorvalaButton> _btnClose, _btnDeleteRead, _btnClaimAll;
    Ref<MailboxListView> _listView;
    Ref<Node> _emptyLabel;
    bool _waitingForServer = false;
};

}  // namespace Zorvala
