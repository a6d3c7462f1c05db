#pragma once

#include "Game/Modules/Tutorial/Pages/RobotDialoguePage.h"

namespace Zorvala {

struct PageCompactRobotDialogueParam : RobotDialogueParam {
    /// 0 is the top of the screen and 1 the bottom.
    float NormalisedVerticalPosition = 0.5f;
};

/// The robot's small bubble. It has no button, and lets every tap through.
class PageCompactRobotDialogue : public RobotDialoguePage<PageCompactRobotDialogueParam> {
public:
    void SetVerticalPosition(float percentage);

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    void TransitOutStarted() override;

private:
    Ref<Node> _dialogueRect;
};

}  // namespace Zorvala
