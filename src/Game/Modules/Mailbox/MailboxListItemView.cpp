/*
 * Shows one mail as a list row, with its texts, rewards, claimed or expired state and a countdown
 * to its expiry. UpdateViews fills the row through UpdateUi, which the timer calls again when it
 * ends, so a row can turn to "Expired" while it is on display. The countdown is stopped before the
 * row is recycled or disabled.
 */
#include "Game/Modules/Mailbox/MailboxListItemView.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Data/InstanceMailbox.h"
#include "Game/Server/DateTimeManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(MailboxListItemView);

void MailboxListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("view", _view);
    fields.Required("txtTitle", _txtTitle);
    fields.Required("txtDescription", _txtDescription);
    fields.Required("txtExpiry", _txtExpiry);
    fields.Required("claimed", _claimed);
    fields.Required("txtClaimed", _txtClaimed);
    fields.Required("allRewardsIconPool", _allRewardsIconPool);
    fields.Required("claimButton", _claimButton);
    fields.Optional("reward", _reward);
}

void MailboxListItemView::OnCreate() {
    _txtExpiry->Suffix = " left";
    // Data() is read when the timer ends, not caught at creation, because the row is reused for
    // other mails.
    _txtExpiry->EndCallbackEvt.Add(this, [this](Ref<SimpleTimerView>) { UpdateUi(Data()); });
}

void MailboxListItemView::UpdateViews(int index, const Ref<InstanceMailbox>& mail) {
    UpdateUi(mail);
    VantorScrollListItemView::UpdateViews(index, mail);
}

void MailboxListItemView::OnBeforeRecycleOrDisable(int newItemIndex) {
    _txtExpiry->StopTimer();
    VantorScrollListItemView::OnBeforeRecycleOrDisable(newItemIndex);
}

void MailboxListItemView::UpdateUi(const Ref<InstanceMailbox>& mail) {
    _view->SetActive(bool(mail));
    if (!mail) return;
    _txtTitle->SetText(mail->Title());
    _txtDescription->SetText(mail->Description());

    const bool expired = ShowExpiry(*mail);
    _claimed->SetActive(expired || mail->IsClaimed());
    // Expiry wins over the claim: a mail that is both claimed and past its time reads "Expired".
    _txtClaimed->SetText(expired ? "Expired" : "Claimed");
    _claimButton->SetDisabled(expired || mail->IsClaimed());

    const ResourceList rewards = mail->Rewards();
    _allRewardsIconPool->SetModels(rewards);
    if (!_reward) return;
    _reward->SetActive(!rewards.empty());
    if (!rewards.empty()) _reward->SetUi(rewards.front());
}

bool MailboxListItemView::ShowExpiry(const InstanceMailbox& mail) {
    // Clears what the row's previous mail left behind, so that a mail without an expiry shows no
    // old countdown or label.
    _txtExpiry->StopTimer();
    _txtExpiry->SetLabel("");
    if (!mail.ExpireTs()) return false;

    // The server's time decides, not the device's clock. The limit itself counts as expired: with
    // an expiry of 1000, the timer still starts at 999, but at 1000 the result is true.
    if (*mail.ExpireTs() <= DateTimeManager::Instance().GetServerTimestamp()) return true;
    _txtExpiry->StartTimerUntil(*mail.ExpireTs());
    return false;
}

}  // namespace Zorvala
