/*
 * Claims one mail on its own, deletes the read ones, then claims the rest in bulk and deletes
 * again until the mailbox is empty. Each step is measured against the number of unclaimed mails
 * counted at the start, so that count has to be taken before the first claim.
 */
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Game/Data/InstanceMailbox.h"
#include "Game/Modules/Mailbox/MailboxManager.h"

namespace Zorvala {

namespace {

auto Unclaimed() {
    return std::ranges::count_if(MailboxManager::Instance().GetMailbox(),
                                 [](const auto& mail) { return !mail->IsClaimed(); });
}

void CollectUntil(Driver& game, int unclaimed) {
    game.Until("the rewards to be taken", [&] {
        for (const char* name : {"collect", "skip"}) {
            if (const Ref<Node> button = game.FindButton(name)) game.Tap(button);
        }
        game.Seconds(0.5f);
        return Unclaimed() == unclaimed;
    });
    ExpectHudInStep(game);
}

}  // namespace

ZORVALA_JOURNEY(Mailbox, "mailbox") {
    game.EnterLobby();
    game.Tap("menu");
    game.Tap("mail");
    game.WaitForPage("PageMailbox");
    game.Settle();
    const auto waiting = static_cast<int>(Unclaimed());
    // With one unclaimed mail the first claim would leave nothing for Claim All, so at least two
    // are required.
    game.Expect(waiting > 1 && game.Sees("Claimed"), "new mail beside the old");

    game.Tap("Claim");
    CollectUntil(game, waiting - 1);
    game.Tap("Delete Read");
    game.Tap("Confirm");
    game.Until("only unclaimed mail to stay",
               [&] { return std::ssize(MailboxManager::Instance().GetMailbox()) == waiting - 1; });

    game.Tap("Claim All");
    CollectUntil(game, 0);
    game.Tap("Delete Read");
    game.Tap("Confirm");
    game.WaitForText("No mail for now");
    game.Shot("empty");
}

}  // namespace Zorvala
