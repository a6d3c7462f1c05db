/*
 * Plays the social side of the game, first alone and then between two new accounts. The player
 * looks at the timeline and leaderboard and edits name and emblems; after that Ada likes and
 * befriends Ben, and Ben approves. One driver plays both trainers in turn by entering the lobby
 * with the other account, so whatever one does must have reached the back end before the switch.
 */
#include "Backend/Staging.h"
#include "Dev/Scripts.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Community/PageProfile.h"
#include "Game/Modules/Community/SocialManager.h"

namespace Zorvala {
namespace {

// Creates and stages the account on the back end without entering it; the caller passes the result
// to EnterLobby when it is this trainer's turn.
UserLoginResponse NewTrainer(Driver& game, const std::string& name) {
    const UserLoginResponse account = game.Server().CreateGuest(name);
    game.Server().Edit(*account.UserUid, [](Backend::Play& play) { Backend::Staging::ReachMachine(play, 8); });
    return account;
}

// Does not wait for the page to appear, so the caller must already have it open and on top.
void Close(Driver& game, const std::string& page) {
    game.Settle();
    game.Tap("close");
    game.WaitUntilGone(page);
}

void LookAround(Driver& game) {
    game.Tap("social");
    game.Tap("Timeline");
    game.Settle();
    game.Shot("timeline");
    game.Expect(game.Sees(" ago") && !SocialManager::Instance().HasNewActivity(),
                "the timeline shown, and marked as seen");
    game.Tap("Leaderboard");
    game.Settle();
    game.Shot("leaderboard");
    Close(game, "PageCommunity");
}

void DressUp(Driver& game) {
    PageOpening::OpenSimpleZorvalaPage<PageProfile>({.Uid = game.PlayerUid(), .CheckAutoClaim = false},
                                                    PageLayer::Overlay);
    // Fetches the profile anew at each call, so that the checks see the state after an edit and
    // not an object held from before.
    const auto profile = [] { return AccountManager::Instance().PlayerProfile(); };
    game.Tap("editName");
    game.Tap("field");
    // The refused name leaves the input dialogue open with its text. End and Backspace then remove
    // the offending character before the digit is typed: "Guest!" becomes "Guest" and then
    // "Guest7".
    game.Type("!");
    game.Tap("Change");
    game.WaitForText("Name can only contain");
    game.Tap("field");
    game.PressKey(Key::End);
    game.PressKey(Key::Backspace);
    game.Type("7");
    game.Tap("Change");
    game.WaitUntilGone("PageGenericInputDialogue");
    game.Expect(profile()->DisplayName().ends_with("7"), "the new name");

    // A copy, so that edits to the profile cannot change the list it is compared with.
    const std::vector<int> before = profile()->EmblemIds();
    game.Tap("editEmblems");
    game.Tap("choose");
    game.Expect(profile()->EmblemIds() == before, "nothing saved while the editor is open");
    Close(game, "PageEmblemSelection");
    game.Expect(profile()->EmblemIds() != before, "the emblems saved on closing");
}

}  // namespace

ZORVALA_JOURNEY(Community, "community") {
    game.EnterLobby();
    LookAround(game);
    DressUp(game);

    // Both accounts are created before either is entered, because Ada needs Ben's id for her
    // search.
    const UserLoginResponse ada = NewTrainer(game, "Ada"), ben = NewTrainer(game, "Ben");
    game.EnterLobby(ada);
    game.Tap("social");
    game.Tap("friends");
    game.Tap("addFriend");
    game.Tap("friendId");
    game.Type(*ben.UserUid);
    game.Tap("search");
    game.WaitForPage("PageProfile");
    game.Tap("like");
    game.Tap("befriend");
    // The button's new text shows that the request has gone through; switching accounts earlier
    // could leave Ben with nothing to approve.
    game.WaitForText("Cancel Request");
    game.Shot("request-sent");

    game.EnterLobby(ben);
    game.Expect(AccountManager::Instance().PlayerProfile()->LikeCounts() == 1, "Ada's like");
    game.Tap("social");
    game.Tap("friends");
    game.Tap("Requests");
    game.WaitForText("Ada");
    // Approves until no button is left, so Ada's request need not be the first or the only one.
    // Settling lets the list change before the next look; otherwise the button just used might be
    // found again.
    while (game.FindButton("approve")) {
        game.Tap("approve");
        game.Settle();
    }

    game.EnterLobby(ada);
    game.Expect(SocialManager::Instance().IsFriend(*ben.UserUid), "the two to be friends");
}

}  // namespace Zorvala
