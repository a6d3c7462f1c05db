#include "Backend/Accounts/Gateway.h"
#include "Backend/Accounts/Sessions.h"
#include "Backend/Routes/Arguments.h"
#include "Backend/Routes/Routes.h"
#include "Backend/Rules/Bundles.h"
#include "Backend/Rules/Calendars.h"
#include "Backend/Rules/Catching.h"
#include "Backend/Rules/Chests.h"
#include "Backend/Rules/Dungeons.h"
#include "Backend/Rules/Exchange.h"
#include "Backend/Rules/Friends.h"
#include "Backend/Rules/Fusion.h"
#include "Backend/Rules/Grants.h"
#include "Backend/Rules/Leaderboards.h"
#include "Backend/Rules/Lottery.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/Mail.h"
#include "Backend/Rules/MiniGames.h"
#include "Backend/Rules/Neighbours.h"
#include "Backend/Rules/Pets.h"
#include "Backend/Rules/Profiles.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Raids.h"
#include "Backend/Rules/Rolls.h"
#include "Backend/Rules/Settings.h"
#include "Backend/Rules/Snapshot.h"
#include "Backend/Rules/Stages.h"
#include "Backend/Rules/Talents.h"
#include "Backend/Rules/Trials.h"
#include "Backend/Rules/Upkeep.h"
#include "Backend/Rules/Vip.h"

namespace Zorvala::Backend {
namespace {

Play Enter(Call& call, Upkeep::Answer answer) {
    const std::string playerUid = Sessions::Authenticate(call).UserUid;
    Gateway::RequireOpenNode(call);
    return Upkeep::Resume(call, playerUid, answer);
}

/// Adds the routes of one signed-in player, by the kind of answer that they give.
class PlayerRoutes {
public:
    explicit PlayerRoutes(Router& router) : _router(router) {}

    /// The rule's result in an envelope.
    template <class Rule>
    void Plain(std::string_view route, Rule rule) {
        Add(route, Upkeep::Answer::Plain, [rule](Play& play, const PathValues& values) {
            return ToJson(Answer<ReasonResponse>(rule, play, values));
        });
    }

    /// The same, with the player's state as the rule left it.
    template <class Rule>
    void WithSnapshot(std::string_view route, Rule rule) {
        Add(route, Upkeep::Answer::WithSnapshot, [rule](Play& play, const PathValues& values) {
            auto answer = Answer<GameUserResponse>(rule, play, values);
            answer.GameUser = Snapshot::Take(play);
            return ToJson(answer);
        });
    }

    /// `route` is "METHOD /path", the path being that below /GameUser.
    void Add(std::string_view route, Upkeep::Answer kind, std::function<std::string(Play&, const PathValues&)> answer) {
        _router.Add(std::string(route).insert(route.find(' ') + 1, "/GameUser"),
                    [kind, answer](Call& call, const PathValues& values) {
                        Play play = Enter(call, kind);
                        return HttpResponse{.Body = answer(play, values)};
                    });
    }

private:
    Router& _router;
};

void AddPlayer(PlayerRoutes& routes) {
    routes.Add("GET /self", Upkeep::Answer::WithSnapshot, [](Play& play, const PathValues&) {
        return ToJson(GameUserResponse<>{{ReasonCode::Ok}, Snapshot::TakeWithSettings(play)});
    });
    routes.Add("GET /self/resource", Upkeep::Answer::Plain,
               [](Play& play, const PathValues&) { return ToJson(Snapshot::Resources(play)); });
    routes.Plain("PUT /self/item/{}/quantity/{}", Grants::Item);
    routes.WithSnapshot("PUT /self/resource/{}/key/{}/quantity/{}", Grants::Resource);
    routes.Plain("GET /self/settings", Settings::All);
    routes.Plain("PUT /self/settings", Settings::SetMany);
    routes.Plain("GET /self/settings/{}", Settings::Get);
    routes.Plain("PUT /self/settings/key/{}/value/{}", Settings::Set);
}

void AddMachines(PlayerRoutes& routes) {
    routes.Plain("GET /self/gacha", Machines::Owned);
    routes.WithSnapshot("PUT /self/gacha/{}/unlock", Machines::Unlock);
    routes.WithSnapshot("PUT /self/gacha/{}/upgrade", Machines::Upgrade);
    routes.WithSnapshot("PUT /self/life/repair", Machines::Repair);
    routes.WithSnapshot("PUT /self/gacha/{}/roll/{}", Rolls::Roll);
    routes.WithSnapshot("PUT /self/minigame/petFrenzy/complete", MiniGames::CompleteFrenzy);
    routes.WithSnapshot("PUT /self/minigame/attack/complete", MiniGames::CompleteAttack);
    routes.WithSnapshot("PUT /self/gacha/ad/{}/watch", MiniGames::WatchAd);
    routes.Plain("PUT /self/minigame/fake", Neighbours::VisitOnRequest);
    routes.Plain("GET /self/lottery/event", Lottery::Overview);
    routes.WithSnapshot("GET /self/lottery/balls", Lottery::Balls);
    routes.WithSnapshot("PUT /self/lottery/gachapon/{}/useAd/{}/roll", Lottery::Roll);
}

void AddPets(PlayerRoutes& routes) {
    routes.WithSnapshot("PUT /self/pet/{}/level", Pets::LevelUp);
    routes.WithSnapshot("PUT /self/pet/{}/revive", Pets::Revive);
    routes.WithSnapshot("PUT /self/pet/{}/kill", Pets::Kill);
    routes.WithSnapshot("PUT /self/pet/{}/transmute", Pets::Transmute);
    routes.WithSnapshot("PUT /self/pet/{}/evolve", Pets::Evolve);
    routes.WithSnapshot("PUT /self/pet/{}/combine", Pets::Combine);
    routes.WithSnapshot("PUT /self/pet/album/{}/claim", Pets::ClaimAlbum);
    routes.WithSnapshot("POST /self/pet/{}/fuse", Fusion::Fuse);
    routes.WithSnapshot("PUT /self/pet/catch", Catching::Throw);
    routes.WithSnapshot("PUT /self/pet/catch/retry", Catching::Retry);
}

void AddBattles(PlayerRoutes& routes) {
    routes.Plain("GET /self/talent", Talents::Levels);
    routes.WithSnapshot("PUT /self/talent/{}/unlock", Talents::Unlock);
    routes.WithSnapshot("PUT /self/talent/level", Talents::LevelUp);
    routes.Plain("GET /self/stage", Stages::Current);
    routes.WithSnapshot("PUT /self/stage/{}/monsters", Stages::Refresh);
    routes.WithSnapshot("PUT /self/stage/{}/active", Stages::Activate);
    routes.Plain("GET /self/raid", Raids::State);
    routes.WithSnapshot("PUT /self/raid/{}/level/{}/start", Raids::Start);
    routes.Plain("GET /self/dungeon", Dungeons::All);
    routes.WithSnapshot("PUT /self/dungeon/{}/level/{}/type/{}/pet/{}/complete", Dungeons::Complete);
    routes.WithSnapshot("PUT /self/dungeon/{}/level/{}/type/{}/sweep", Dungeons::Sweep);
    routes.Plain("PUT /self/dungeon/{}/level/{}/lastattempt", Dungeons::SetLastAttempt);
    routes.WithSnapshot("PUT /self/trialMission/complete", Trials::Complete);
    routes.WithSnapshot("PUT /self/achievement/playTrial/progress", Trials::Fail);
}

void AddProgression(PlayerRoutes& routes) {
    routes.Plain("GET /self/achievement", Quests::Overview);
    routes.WithSnapshot("PUT /self/achievement/claim", Quests::ClaimMany);
    routes.WithSnapshot("PUT /self/achievement/{}", Quests::Claim);
    routes.WithSnapshot("PUT /self/achievement/watchAd/progress", Quests::CountAd);
    routes.WithSnapshot("GET /self/calendar", +[](Play&) {});
    routes.WithSnapshot("PUT /self/calendar/{}/claim", Calendars::Claim);
    routes.Plain("GET /self/event/rankings/{}/{}/{}", Leaderboards::EventPage);
    routes.Plain("GET /self/inbox/mail", Mail::Inbox);
    routes.WithSnapshot("PUT /self/inbox/mail/claim", Mail::ClaimAll);
    routes.WithSnapshot("PUT /self/inbox/mail/{}/claim", Mail::Claim);
    routes.Plain("DELETE /self/inbox/mail/read", Mail::DeleteRead);
    routes.WithSnapshot("PUT /self/chest/rewards/claim", Chests::Open);
}

void AddShops(PlayerRoutes& routes) {
    routes.Plain("GET /self/shop/item", Exchange::Offers);
    routes.WithSnapshot("PUT /self/shop/item/{}/uid", Exchange::Buy);
    routes.WithSnapshot("PUT /self/bundle/{}/{}/purchase", Bundles::Buy);
    routes.WithSnapshot("PUT /self/vip/rewards/claim", Vip::Claim);
}

void AddCommunity(PlayerRoutes& routes) {
    routes.Plain("GET /self/friend", Friends::Accepted);
    routes.Plain("GET /self/friend/pending", Friends::Sent);
    routes.Plain("GET /self/friend/waiting", Friends::Received);
    routes.Plain("POST /self/friend/{}", Friends::Ask);
    routes.Plain("PUT /self/friend/{}/confirm", Friends::Confirm);
    routes.Plain("DELETE /self/friend/{}/cancel", Friends::Cancel);
    routes.Plain("DELETE /self/friend/{}/reject", Friends::Reject);
    routes.Plain("DELETE /self/friend/{}/delete", Friends::Remove);

    routes.Plain("GET /profile/{}", Profiles::Show);
    routes.Plain("POST /self/profile/{}/like", Profiles::Like);
    routes.Plain("GET /self/profile/popular", Profiles::PopularSample);
    routes.Plain("GET /self/profile/friend", Profiles::FriendSample);
    routes.Plain("PUT /self/displayName/{}", Profiles::Rename);
    routes.Plain("PUT /self/gender/{}", Profiles::SetGender);
    routes.Plain("PUT /self/profile/background/{}", Profiles::SetBackground);
    routes.Plain("PUT /self/profile/avatar/{}", Profiles::SetAvatar);
    routes.Plain("PUT /self/profile/frame/{}", Profiles::SetFrame);
    routes.Plain("PUT /self/profile/emblem", Profiles::SetEmblems);
    routes.Plain("PUT /self/profile/showcase", Profiles::SetShowcases);

    routes.Plain("GET /self/star/ranking/global", Leaderboards::GlobalStars);
    routes.Plain("GET /self/star/ranking/friend", Leaderboards::FriendStars);
    routes.Plain("GET /self/timeline", Neighbours::Timeline);
}

}  // namespace

void AddGameRoutes(Router& router) {
    PlayerRoutes routes(router);
    for (const auto add : {AddPlayer, AddMachines, AddPets, AddBattles, AddProgression, AddShops, AddCommunity}) {
        add(routes);
    }
}

}  // namespace Zorvala::Backend
