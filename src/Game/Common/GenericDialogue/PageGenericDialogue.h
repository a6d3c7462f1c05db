#pragma once

#include "Game/Common/GenericDialogue/DialoguePage.h"
#include "Game/Runtime/Util/SimpleToken.h"

namespace Zorvala {

class PageGenericDialogue;

struct GenericDialogueParam : DialogueParam<PageGenericDialogue> {
    bool AutoClose = false;
    /// Milliseconds after the transit in.
    int AutoCloseDelay = 0;
};

/// A message or a question, with up to three buttons. Open it through MainApp::ShowGenericDialogue.
class PageGenericDialogue : public DialoguePage<PageGenericDialogue, GenericDialogueParam> {
public:
    void TransitInEnded() override;
    void TransitOutStarted() override;

private:
    Task<> AutoCloseAsync();

    SimpleToken _autoCloseToken;
};

}  // namespace Zorvala
