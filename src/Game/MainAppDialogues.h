#pragma once

#include <string>

#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

class PageGenericDialogue;
struct GenericInputDialogueParam;

using DialogueCallback = Callback<void(Ref<PageGenericDialogue>)>;

/// A button of a message dialogue. Without a label there is no button.
struct DialogueButton {
    std::string Label;
    DialogueCallback Callback;
    bool CloseOnClick = true;
};

/// Everything about a message dialogue but its texts.
struct DialogueOptions {
    DialogueButton Primary, Secondary, Tertiary;
    bool ShowCloseButton = false;
    DialogueCallback CloseCallback;
    bool AutoClose = false;
    /// Milliseconds after the transit in.
    int AutoCloseDelay = 0;
};

/// The application object's message dialogues, apart from it so that code which only shows a message need not know
/// the application object. Each opens its page on the overlay layer and gives its handle.
class MainAppDialogues {
public:
    /// A message with one button, which closes it.
    static PageHandle ShowGenericDialogue(std::string title, std::string message, std::string primaryButton,
                                          DialogueCallback primaryCallback = {});
    static PageHandle ShowGenericDialogue(std::string title, std::string message, DialogueOptions options = {});
    static PageHandle ShowGenericInputDialogue(GenericInputDialogueParam param);
    static void ShowAdsLoadError(Callback<> retryCallback = {});
};

}  // namespace Zorvala
