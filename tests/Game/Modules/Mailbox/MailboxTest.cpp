/*
 * Fills the mailbox with gold mails, claims them through the page and checks the HUD, the calls
 * sent and the mails left. OpenWithGoldMails sets up each test, after which the buttons are tapped
 * by their labels. A claim ends only when the reward page has been collected and is gone, so the
 * tests wait for that before they go on.
 */
#include <gmock/gmock.h>

#include "Backend/Call.h"
#include "Backend/Rules/Mail.h"
#include "Dev/Holdings.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/MainApp.h"
#include "Game/Modules/Mailbox/MailboxManager.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class MailboxTest : public GameTest {
protected:
    // Replaces the account's mails on the server with one per title, then clears the client's
    // manager, so that no mail from before is left when the page opens.
    void OpenWithGoldMails(std::initializer_list<const char*> titles) {
        Stage(game, [titles](Backend::Play& play) {
            play.Me.Mails.clear();
            for (const char* title : titles) {
                Backend::Mail::Send(play, play.Me, title, "Gold", ResourceText::ParseJoined("1:1:500"));
            }
        });
        MailboxManager::Instance().Clear();
        game.Tap("menu");
        game.Tap("mail");
        game.WaitForPage("PageMailbox");
        game.Settle();
    }
};

// A row's claim holds the HUD until its gold has landed; Claim All leaves it free to show the new gold at once.
TEST_F(MailboxTest, OnlyARowsClaimHoldsTheHudWhileTheRewardsShow) {
    OpenWithGoldMails({"First", "Second", "Third"});
    const Ref<TopMenuView> hud = MainApp::Instance().TopMenuView();

    // The order matters: Claim takes one of the three mails and leaves two for Claim All.
    for (const auto& [button, holds] : {std::pair{"Claim", true}, {"Claim All", false}}) {
        SCOPED_TRACE(button);
        game.Tap(button);
        game.Until("the rewards to show", [&] { return game.IsOpen("PageCollectResource"); });
        EXPECT_EQ(hud->IsPaused(), holds);
        // While the HUD is held its gold must still differ from the server's, and while it is free
        // the two must agree already.
        EXPECT_EQ(hud->GoldAmount == ServerCount(game, ItemType::Gold), !holds);
        game.Tap("collect");
        game.WaitUntilGone("PageCollectResource");
        ExpectHudInStep(game);
    }
}

// Once every mail is claimed, Claim All keeps its look and a tap on it sends nothing; Delete Read still works.
TEST_F(MailboxTest, ClaimAllWithNothingLeftSendsNothing) {
    OpenWithGoldMails({"Only"});
    game.Tap("Claim All");
    game.Until("the rewards to show", [&] { return game.IsOpen("PageCollectResource"); });
    game.Tap("collect");
    game.WaitUntilGone("PageCollectResource");
    game.Settle();

    const Ref<Node> claimAll = game.FindButton("Claim All");
    ASSERT_TRUE(claimAll);
    // The button must stay enabled, or the tap below would prove nothing about what a claim sends.
    EXPECT_FALSE(claimAll->GetComponent<ZorvalaButton>()->IsDisabled());
    // Drops the lines of the first claim, so that a match can come only from the tap that follows.
    game.ForgetLog();
    game.Tap(claimAll);
    game.Settle();
    EXPECT_THAT(game.Log().OtherLines(), Not(Contains(HasSubstr("ApiMailboxClaim"))));

    game.Tap("Delete Read");
    game.Tap("Confirm");
    game.Until("the claimed mail to go", [] { return MailboxManager::Instance().GetMailbox().empty(); });
}

}  // namespace
}  // namespace Zorvala
