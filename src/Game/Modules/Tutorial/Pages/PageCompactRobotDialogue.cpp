/*
 * Places the robot's small bubble at the height the page's data asks for as it comes in.
 */
#include "Game/Modules/Tutorial/Pages/PageCompactRobotDialogue.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageCompactRobotDialogue);

void PageCompactRobotDialogue::DeclareFields(Fields& fields) {
    RobotDialoguePage::DeclareFields(fields);
    fields.Required("dialogueRect", _dialogueRect);
}

void PageCompactRobotDialogue::TransitInStarted() {
    RobotDialoguePage::TransitInStarted();
    SetVerticalPosition(Data().NormalisedVerticalPosition);
}

void PageCompactRobotDialogue::TransitOutStarted() {
    _sfxClick->Play();
    RobotDialoguePage::TransitOutStarted();
}

void PageCompactRobotDialogue::SetVerticalPosition(float percentage) {
    // The share counts down from the top but anchors count up, so 0.25 becomes 0.75. The pivot
    // follows, so the bubble hangs from its top edge at 0.
    const Vec2 anchor{0.5f, 1 - percentage};
    _dialogueRect->SetAnchors(anchor, anchor);
    _dialogueRect->SetPivot(anchor);
}

}  // namespace Zorvala
