#pragma once

#include "Game/Common/Lists/VantorScrollListItemView.h"

namespace Zorvala {

class InstanceMailbox;
class InstanceResourcePoolView;
class SimpleTimerView;
class Text;
class ZorvalaButton;
class ZorvalaResourceIconView;

/// One mail, with its rewards and the time left to claim them.
class MailboxListItemView : public VantorScrollListItemView<Ref<InstanceMailbox>> {
public:
    const Ref<InstanceMailbox>& Data() const { return Model; }

    void UpdateViews(int index, const Ref<InstanceMailbox>& mail) override;
    void OnBeforeRecycleOrDisable(int newItemIndex) override;
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void UpdateUi(const Ref<InstanceMailbox>& mail);
    /// True when the mail has expired.
    bool ShowExpiry(const InstanceMailbox& mail);

    Ref<Node> _view, _claimed;
    Ref<Text> _txtTitle, _txtDescription, _txtClaimed;
    Ref<SimpleTimerView> _txtExpiry;
    Ref<ZorvalaResourceIconView> _reward;
    Ref<InstanceResourcePoolView> _allRewardsIconPool;
    Ref<ZorvalaButton> _claimButton;
};

}  // namespace Zorvala
