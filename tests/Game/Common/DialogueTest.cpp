/*
 * Opens the generic dialogues through MainAppDialogues and drives them as a player would, by
 * tapping, typing and letting time pass. The tests follow when a button's callback runs compared
 * with the closing of its page, when a notice goes away by itself, and what a form hands to its
 * callback.
 */
#include "Game/Common/GenericDialogue/PageGenericDialogue.h"
#include "Game/Common/GenericDialogue/PageGenericInputDialogue.h"
#include "Game/MainAppDialogues.h"
#include "Support/GameTest.h"

namespace Zorvala {

using Dialogues = GameTest;

TEST_F(Dialogues, AClosingButtonAnswersOnceAndOnlyAfterThePageIsGone) {
    int answers = 0;
    MainAppDialogues::ShowGenericDialogue("Title", "Sure?", "Yes", [&](const Ref<PageGenericDialogue>& page) {
        EXPECT_TRUE(page->PageModel()->IsPageRemoved());
        ++answers;
    });
    game.WaitForPage<PageGenericDialogue>();
    const Ref<Node> yes = game.FindButton("Yes");
    game.Tap(yes);
    // A second click sent straight to the button while the first is still being handled. The
    // reference taken earlier keeps the button reachable for it.
    yes->GetComponent<ZorvalaButton>()->ClickAsync();
    game.Settle();
    EXPECT_EQ(answers, 1);
}

TEST_F(Dialogues, ANoticeClosesItselfAfterItsDelay) {
    // The delay is in milliseconds: the notice is still open after 0.9 seconds and has gone by
    // 1.5.
    MainAppDialogues::ShowGenericDialogue("Copied", "", {.AutoClose = true, .AutoCloseDelay = 1000});
    game.WaitForPage<PageGenericDialogue>();
    game.Seconds(0.9f);
    EXPECT_TRUE(game.IsOpen("PageGenericDialogue"));
    game.Seconds(0.6f);
    EXPECT_FALSE(game.IsOpen("PageGenericDialogue"));
}

TEST_F(Dialogues, AFormStaysOpenAndGivesWhatWasTypedUnmasked) {
    std::string entered;
    GenericInputDialogueParam form;
    // The last argument masks the field, so the page never shows "abc" although the callback
    // receives it.
    form.InputFieldParams = {MakeRef<InputFieldParam>("Password", "", true)};
    form.PrimaryButton = {.Label = "Check", .Callback = [&](const Ref<PageGenericInputDialogue>& page) {
                              entered = page->InputFieldViews()[0]->InputValue();
                              // The page has to be still open when the callback runs, or there
                              // would be nowhere to show the error.
                              page->ShowError("Too short");
                          }};
    MainAppDialogues::ShowGenericInputDialogue(form);

    game.Tap("field");
    game.Type("abc");
    EXPECT_FALSE(game.Sees("abc"));
    game.Tap("Check");
    game.Settle();
    EXPECT_EQ(entered, "abc");
    EXPECT_TRUE(game.Sees("Too short"));
}

}  // namespace Zorvala
