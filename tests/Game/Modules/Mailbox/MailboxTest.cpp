#include "Backend/Call.h"
#include "Backend/Rules/Mail.h"
#include "Dev/Holdings.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/MainApp.h"
#include "Game/Modules/Mailbox/MailboxManager.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using MailboxTest = GameTest;

// A row's claim holds the HUD until its gold has landed; Claim All leaves it free to show the new gold at once.
TEST_F(MailboxTest, OnlyARowsClaimHoldsTheHudWhileTheRewardsShow) {
    Stage(game, [](Backend::Play& play) {
        play.Me.Mails.clear();
        for (const char* title : {"First", "Second", "Third"}) {
            Backend::Mail::Send(play, play.Me, title, "Gold", ResourceText::ParseJoined("1:1:500"));
        }
    });
    MailboxManager::Instance().Clear();
    const Ref<TopMenuView> hud = MainApp::Instance().TopMenuView();
    game.Tap("menu");
    game.Tap("mail");
    game.WaitForPage("PageMailbox");
    game.Settle();

    for (const auto& [button, holds] : {std::pair{"Claim", true}, {"Claim All", false}}) {
        SCOPED_TRACE(button);
        game.Tap(button);
        game.Until("the rewards to show", [&] { return game.IsOpen("PageCollectResource"); });
        EXPECT_EQ(hud->IsPaused(), holds);
        EXPECT_EQ(hud->GoldAmount == ServerCount(game, ItemType::Gold), !holds);
        game.Tap("collect");
        game.WaitUntilGone("PageCollectResource");
        ExpectHudInStep(game);
    }
}

}  // namespace
}  // namespace Zorvala
