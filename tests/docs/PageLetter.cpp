/*
 * Shows one letter's title and lets the player claim it or close the page. The layout fills the
 * declared fields, the start of the transition sets the text and connects the buttons, and a claim
 * asks the mailbox manager.
 */
#include "docs/PageLetter.h"

#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Data/InstanceMailbox.h"
#include "Game/Modules/Mailbox/MailboxManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageLetter);

void PageLetter::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("subject", _subject);
    fields.Required("claimButton", _claimButton);
    fields.Required("closeButton", _closeButton);
}

void PageLetter::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _subject->SetText(Data().Mail->Title());
    _claimButton->OnClickAsync(this, &PageLetter::ClaimAsync);
    _closeButton->OnClick(this, &PageLetter::ClosePage);
}

Task<> PageLetter::ClaimAsync() {
    // The HUD's numbers hold still until the rewards have flown to it.
    const TopMenuPause pause = TopMenuPause::Take();
    const auto answer = co_await MailboxManager::Instance().ApiMailboxClaim(Data().Mail);
    // A refused claim leaves the page open, so the button can be used again.
    if (answer.IsOk()) ClosePage();
}

}  // namespace Zorvala
