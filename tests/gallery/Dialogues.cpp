/*
 * Shows the splash page and the two generic dialogues, the input form with text typed in and an
 * error on display.
 */
#include "Dev/Scripts.h"
#include "Game/Common/GenericDialogue/PageGenericInputDialogue.h"
#include "Game/Core/PageOpening.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/StartScene/PageSplash.h"

namespace Zorvala {

ZORVALA_GALLERY(PageSplash) {
    PageOpening::OpenPage<PageSplash>(PageLayer::Dialogue);
    // It closes itself as soon as it has played in.
    game.Seconds(0.8f);
    // The shot is taken here, while the page is still up, and not left until the scene has ended.
    game.Shot("PageSplash");
}

ZORVALA_GALLERY(PageGenericDialogue) {
    MainAppDialogues::ShowAdsLoadError([] {});
}

ZORVALA_GALLERY(PageGenericInputDialogue) {
    GenericInputDialogueParam form;
    form.Title = "Login";
    form.Message = "Welcome back! Your Drovalins have missed you.";
    form.InputFieldParams = {MakeRef<InputFieldParam>("Email", "Enter Email..."),
                             MakeRef<InputFieldParam>("Password", "Enter Password...", true)};
    form.PrimaryButton = {.Label = "Sign Up"};
    form.SecondaryButton = {.Label = "Login"};
    form.TertiaryButton = {.Label = "Forgot Password"};
    form.CloseButton = {.CloseOnClick = true};
    MainAppDialogues::ShowGenericInputDialogue(form);

    const auto page = game.WaitForPage<PageGenericInputDialogue>();
    // Index 1 is the second input view, and the form lists the password second. The tap comes
    // before Type so that the field has the focus, and the error is shown last, over a form
    // already filled in.
    game.Tap(page->InputFieldViews()[1]->GetNode()->Find("field"));
    game.Type("secret");
    page->ShowError("Please enter your email first.");
}

}  // namespace Zorvala
