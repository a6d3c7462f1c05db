/*
 * Visits the three season events from the lobby: milestones, leaderboard and collectibles.
 * Progress is staged on the back end while the event's page is open, so the page has to follow the
 * change by itself. Each step closes its page before the next one starts from the lobby, except
 * the last.
 */
#include "Backend/Staging.h"
#include "Base/Format.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Data/InstanceEventRanking.h"
#include "Game/Modules/SeasonEvent/PageEventListView.h"
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"

namespace Zorvala {

namespace {

void FollowMilestones(Driver& game) {
    const Ref<InstanceEvent> event = ZorvalaEventManager::Instance().MilestoneEvent();
    // Kept from before the grant, since the index moves on with it.
    const int gifts = event->CurrentMilestoneIndex();
    game.Shot("lobby");
    game.Tap("milestoneEvent");
    game.WaitForPage("PageEvent");
    game.WaitForText(Format("{0}/{1} gifts collected", gifts, event->Milestones().size()));

    // Exactly what is lacking for the next gift: with 120 points and the gift at 300, 180 are
    // given. The count then has to rise by one, say from 2 to 3.
    const int64_t missing = event->NextMilestoneBasePoints() - event->CurrentTotalPoints();
    // A grant is written as type, id and quantity, joined by colons.
    const std::string points = Format("{0}:{1}:{2}", static_cast<int>(ResourceType::EventMilestonePoints),
                                      event->EventMilestonePointTypeId(), missing);
    Stage(game, [&](Backend::Play& play) { Backend::Staging::Give(play, points); });
    game.WaitForText(Format("{0}/{1} gifts collected", gifts + 1, event->Milestones().size()));
    game.Tap("close");
}

void BrowseLeaderboard(Driver& game) {
    game.Tap("leaderboardEvent");
    const auto list = game.WaitForPage("PageEvent")->PageObject()->GetComponentInChildren<PageEventListView>();
    // A fixed wait, because there is no single count to wait for: the list may hold 10 entries, or
    // 11 with the player's own place added.
    game.Seconds(2);
    const int firstPage = list->Data().Count();
    game.Expect(firstPage == 10 || firstPage == 11, "one page of places, and the player's own");
    game.Shot("leaderboard");
    // Moving the list to its end is what brings in more places; there is no button for it.
    list->SetNormalizedPosition(0);
    game.Until("the next page", [&] { return list->Data().Count() > firstPage; });

    game.Tap("rules");
    game.WaitForText("Roll a pet");
    game.Seconds(0.5f);
    game.Shot("rules");
    game.Tap("Got It");
    game.Tap("close");
}

}  // namespace

ZORVALA_JOURNEY(Events, "events") {
    game.EnterLobby();
    FollowMilestones(game);
    BrowseLeaderboard(game);

    game.Tap("collectibleEvent");
    game.WaitForPage("PageEvent");
    game.Shot("collectible");
    game.Tap("about");
    game.WaitForText(ZorvalaEventManager::Instance().CollectibleEvent()->Description());
}

}  // namespace Zorvala
