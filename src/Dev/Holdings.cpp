/*
 * Sets the counts that the game shows against those that the back end holds, and changes the
 * latter for a script. Everything here goes by the uid of the current InstancePlayer, so a player
 * must be signed in first.
 */
#include "Dev/Holdings.h"

#include "Backend/Rules/Holdings.h"
#include "Backend/Server.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

// Uses Edit only to read: the callback changes nothing and hands the count out through the
// captured variable.
int64_t ServerCount(Driver& game, ItemType item) {
    int64_t count = 0;
    game.Server().Edit(InstancePlayer::Current()->Uid(),
                       [&](Backend::Play& play) { count = Backend::Holdings::Count(play.Me, item); });
    return count;
}

void Stage(Driver& game, const std::function<void(Backend::Play&)>& edit) {
    game.Server().Edit(InstancePlayer::Current()->Uid(), edit);
    // The game keeps its own copy of the player, which the edit does not touch. Awaiting the fetch
    // runs frames until it has ended.
    game.Await(APIManager::Instance().DoServerCall([](APIManager& api) { return api.GetSelfAsync(); }));
}

void ExpectShownGoldWithin(Driver& game, int64_t before, Driver::Place place) {
    const int64_t now = ServerCount(game, ItemType::Gold);
    const int64_t hud = MainApp::Instance().TopMenuView()->GoldAmount;
    const int64_t layer = MainCanvas()->CollectResourceView->ShownGold();
    // Takes the bounds in either order, for gold gained or spent: with 500 before and 300 now, 400
    // passes and 510 fails.
    const auto held = [&](int64_t shown) { return std::min(before, now) <= shown && shown <= std::max(before, now); };
    game.Expect(
        held(hud) && held(layer),
        Format("the HUD ({0}) and the reward layer ({1}) to read between {2} and {3} gold", hud, layer, before, now),
        place);
}

void ExpectHudInStep(Driver& game, Driver::Place place) {
    // The counts are read once, before the wait, so a change on the back end during it is not
    // followed.
    constexpr float kPatience = 10;
    const int64_t gold = ServerCount(game, ItemType::Gold), gems = ServerCount(game, ItemType::Gem),
                  shields = ServerCount(game, ItemType::GachaponShield);
    const Ref<TopMenuView> hud = MainApp::Instance().TopMenuView();
    game.Until(
        Format("the HUD to show {0} gold, {1} gems and {2} shields", gold, gems, shields),
        [&] {
            // The right numbers on a paused HUD are not enough; it has to be running as well.
            return !hud->IsPaused() && hud->GoldAmount == gold && hud->GemAmount == gems &&
                   hud->ShieldAmount == shields;
        },
        kPatience, place);
}

}  // namespace Zorvala
