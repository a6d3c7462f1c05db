/*
 * Gives a tap on the close button two meanings: while the text is incomplete it completes it, and
 * after that it closes the page.
 */
#include "Game/Modules/Tutorial/Pages/PageFullscreenRobotDialogue.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageFullscreenRobotDialogue);

void PageFullscreenRobotDialogue::DeclareFields(Fields& fields) {
    RobotDialoguePage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
}

void PageFullscreenRobotDialogue::TransitInEnded() {
    RobotDialoguePage::TransitInEnded();
    // Connected only here, so taps during the way in don't reach ClosePage.
    _closeButton->OnClick(this, &PageFullscreenRobotDialogue::ClosePage);
}

void PageFullscreenRobotDialogue::ClosePage() {
    _sfxClick->Play();
    if (IsRevealed()) {
        RobotDialoguePage::ClosePage();
    } else {
        RevealAll();
    }
}

}  // namespace Zorvala
