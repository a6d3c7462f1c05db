#pragma once

#include "Game/Modules/Tutorial/Pages/RobotDialoguePage.h"

namespace Zorvala {

using PageFullscreenRobotDialogueParam = RobotDialogueParam;

/// A message of the robot's that stays until the player taps.
class PageFullscreenRobotDialogue : public RobotDialoguePage<PageFullscreenRobotDialogueParam> {
public:
    /// While the text is being typed, this only completes it.
    void ClosePage() override;

    void DeclareFields(Fields& fields) override;
    void TransitInEnded() override;

private:
    Ref<ZorvalaButton> _closeButton;
};

}  // namespace Zorvala
