/*
 * Binds the game endpoints that need a player's token to the rule functions that answer them. At
 * compile time each rule's parameters and result are compared with the endpoint's description, so
 * a mismatch stops the build. At run time the stored handler first resumes the player through
 * Enter, then runs the rule on the path values and JSON body, and turns the answer into the
 * response's body. AddGameRoutes passes one PlayerRoutes through the group functions. That object
 * is needed only while routes are added, since the handlers copy what they use and keep no
 * reference to it.
 */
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

// Every player request goes through here before its rule runs: token first, then account, then
// node, and only then the saved play. `answer` merely tells Resume whether the response will carry
// a snapshot.
Play Enter(Call& call, Upkeep::Answer answer) {
    // The uid comes from the authenticated call. Path values and body reach only the rule, so they
    // cannot choose whose play is resumed.
    const std::string playerUid = Sessions::Authenticate(call).UserUid;
    call.AccountOf(playerUid);  // The snapshot tells the player's kind of sign-in.
    Gateway::RequireOpenNode(call);
    return Upkeep::Resume(call, playerUid, answer);
}

/// Adds the routes of one signed-in player. An endpoint whose answer brings the snapshot gets the player's state as
/// the rule left it.
class PlayerRoutes {
public:
    explicit PlayerRoutes(Router& router) : _router(router) {}

    // The endpoint is a template argument so that its flags can be tested while compiling. A rule
    // of the form (Play&, int, int) fits a path with two placeholders and no JSON body, or one
    // placeholder and a JSON body.
    template <const auto& Described, class Rule>
    void Add(Rule rule) {
        // Enter authenticates by token, so an endpoint with another credential or host must not be
        // added through this class.
        static_assert(IsForPlayer(Described));
        // The branch not taken is discarded. This matters because its RequireFit would compare the
        // answer with the wrong envelope and fail to compile.
        if constexpr (Described.WithSnapshot) {
            RequireFit<Described, GameUserResponse>(rule);
            WithSnapshot(Described, rule);
        } else {
            RequireFit<Described, ReasonResponse>(rule);
            Plain(Described, rule);
        }
    }

    /// An answer of its own making.
    template <const auto& Described>
    void AddAnswer(std::function<AnswerOf<Described>(Play&)> answer) {
        static_assert(IsForPlayer(Described));
        // The path values are dropped, and neither a reason nor a snapshot is added, so the
        // function has to fill in the whole answer. WithSnapshot in the description still decides
        // which kind Enter receives.
        Add(Described, [answer](Play& play, const PathValues&) { return ToJson(answer(play)); });
    }

private:
    static consteval bool IsForPlayer(const Operation<>& described) {
        return described.Host == ApiHost::Game && described.Auth == Credential::Token;
    }

    // What follows depends on the rule's type alone, which many endpoints share.
    template <class Rule>
    void Plain(const Operation<>& described, Rule rule) {
        // The rule is a plain function pointer and is captured by value. A new Play comes in with
        // each request, so nothing carries over between calls through the handler.
        Add(described, [rule](Play& play, const PathValues& values) {
            return ToJson(Answer<ReasonResponse>(rule, play, values));
        });
    }

    template <class Rule>
    void WithSnapshot(const Operation<>& described, Rule rule) {
        Add(described, [rule](Play& play, const PathValues& values) {
            auto answer = Answer<GameUserResponse>(rule, play, values);
            // This has to follow the rule, or the client would be shown its holdings from before
            // the purchase or claim. When the rule throws, this line is not reached and no
            // snapshot is taken.
            answer.GameUser = Snapshot::Take(play);
            return ToJson(answer);
        });
    }

    // AddAnswer, Plain and WithSnapshot all end here. The router keeps the address of `described`,
    // which stays valid because a reference used as a template argument names an object with
    // static storage.
    void Add(const Operation<>& described, std::function<std::string(Play&, const PathValues&)> answer) {
        // Fixed once, when the route is added, so the handler captures a small value and need not
        // look at the description again.
        const Upkeep::Answer kind = described.WithSnapshot ? Upkeep::Answer::WithSnapshot : Upkeep::Answer::Plain;
        _router.Add(described, [kind, answer](Call& call, const PathValues& values) {
            // Arguments are read inside `answer`, after Enter. A malformed path value or body is
            // therefore refused only once the player has been signed in and resumed.
            Play play = Enter(call, kind);
            return HttpResponse{.Body = answer(play, values)};
        });
    }

    Router& _router;
};

void AddPlayer(PlayerRoutes& routes) {
    // An answer of its own because the settings go along with the state here, while the common
    // snapshot route calls Snapshot::Take.
    routes.AddAnswer<Endpoints::GetSelf>(
        [](Play& play) { return GameUserResponse<>{{ReasonCode::Ok}, Snapshot::TakeWithSettings(play)}; });
    routes.AddAnswer<Endpoints::GetResources>(Snapshot::Resources);
    // The same endpoint may not appear twice in any of these groups: the router throws
    // std::logic_error at the second registration.
    routes.Add<Endpoints::AddItem>(Grants::Item);
    routes.Add<Endpoints::AddResource>(Grants::Resource);
    routes.Add<Endpoints::GetSettings>(Settings::All);
    routes.Add<Endpoints::SetSettings>(Settings::SetMany);
    routes.Add<Endpoints::GetSetting>(Settings::Get);
    routes.Add<Endpoints::SetSetting>(Settings::Set);
}

void AddMachines(PlayerRoutes& routes) {
    routes.Add<Endpoints::GetGacha>(Machines::Owned);
    routes.Add<Endpoints::UnlockGacha>(Machines::Unlock);
    routes.Add<Endpoints::UpgradeGacha>(Machines::Upgrade);
    routes.Add<Endpoints::RepairLife>(Machines::Repair);
    routes.Add<Endpoints::RollGacha>(Rolls::Roll);
    routes.Add<Endpoints::SendPetFrenzyResult>(MiniGames::CompleteFrenzy);
    routes.Add<Endpoints::SendAttackResult>(MiniGames::CompleteAttack);
    routes.Add<Endpoints::MiniGameAdWatched>(MiniGames::WatchAd);
    routes.Add<Endpoints::FakeAttackSteal>(Neighbours::VisitOnRequest);
    routes.Add<Endpoints::GetLotteryEvent>(Lottery::Overview);
    routes.Add<Endpoints::GetLotteryLuckyBalls>(Lottery::Balls);
    routes.Add<Endpoints::RollLottery>(Lottery::Roll);
}

void AddPets(PlayerRoutes& routes) {
    // A rule's name turns into a function pointer as it is passed. An overloaded name would leave
    // Rule undeduced, so each rule needs one signature.
    routes.Add<Endpoints::LevelPet>(Pets::LevelUp);
    routes.Add<Endpoints::RevivePet>(Pets::Revive);
    routes.Add<Endpoints::KillPet>(Pets::Kill);
    routes.Add<Endpoints::TransmutePet>(Pets::Transmute);
    routes.Add<Endpoints::EvolvePet>(Pets::Evolve);
    routes.Add<Endpoints::CombinePet>(Pets::Combine);
    routes.Add<Endpoints::ClaimPetAlbum>(Pets::ClaimAlbum);
    routes.Add<Endpoints::FusePet>(Fusion::Fuse);
    // Throw leaves a missed attempt in the player's state, and Retry on the next line takes it up
    // again by its uid. The two endpoints therefore belong together.
    routes.Add<Endpoints::CatchPet>(Catching::Throw);
    routes.Add<Endpoints::CatchPetRetry>(Catching::Retry);
}

void AddBattles(PlayerRoutes& routes) {
    routes.Add<Endpoints::GetUserTalent>(Talents::Levels);
    routes.Add<Endpoints::UnlockTalent>(Talents::Unlock);
    routes.Add<Endpoints::LevelTalent>(Talents::LevelUp);
    routes.Add<Endpoints::GetUserStage>(Stages::Current);
    routes.Add<Endpoints::GenerateMonsters>(Stages::Refresh);
    routes.Add<Endpoints::SetActiveStage>(Stages::Activate);
    routes.Add<Endpoints::GetRaid>(Raids::State);
    routes.Add<Endpoints::StartRaidBattle>(Raids::Start);
    routes.Add<Endpoints::GetDailyDungeons>(Dungeons::All);
    routes.Add<Endpoints::CompleteDailyDungeon>(Dungeons::Complete);
    routes.Add<Endpoints::SweepDailyDungeon>(Dungeons::Sweep);
    routes.Add<Endpoints::SetLastAttempt>(Dungeons::SetLastAttempt);
    routes.Add<Endpoints::CompleteTrialMissions>(Trials::Complete);
    routes.Add<Endpoints::FailTrials>(Trials::Fail);
}

void AddProgression(PlayerRoutes& routes) {
    routes.Add<Endpoints::GetAchievements>(Quests::Overview);
    routes.Add<Endpoints::ClaimAchievements>(Quests::ClaimMany);
    routes.Add<Endpoints::ClaimAchievement>(Quests::Claim);
    routes.Add<Endpoints::GenericAdWatched>(Quests::CountAd);
    // The plus turns the lambda into a function pointer, without which RequireFit and Answer could
    // not deduce its parameters. The rule does nothing and returns void, so the envelope holds an
    // Ok reason and no value of its own.
    routes.Add<Endpoints::GetUserCalendars>(+[](Play&) {});
    routes.Add<Endpoints::ClaimCalendar>(Calendars::Claim);
    routes.Add<Endpoints::EventLeaderboardRankings>(Leaderboards::EventPage);
    routes.Add<Endpoints::GetMails>(Mail::Inbox);
    routes.Add<Endpoints::ClaimMails>(Mail::ClaimAll);
    routes.Add<Endpoints::ClaimMail>(Mail::Claim);
    routes.Add<Endpoints::DeleteClaimedMails>(Mail::DeleteRead);
    routes.Add<Endpoints::ClaimChestRewards>(Chests::Open);
}

void AddShops(PlayerRoutes& routes) {
    routes.Add<Endpoints::GetShopItems>(Exchange::Offers);
    routes.Add<Endpoints::PurchaseShopItem>(Exchange::Buy);
    // Buy takes two ints, the group and then the bundle. The compile-time check counts parameters
    // but cannot tell a swapped pair, so the request has to give them in this order.
    routes.Add<Endpoints::PurchaseBundle>(Bundles::Buy);
    routes.Add<Endpoints::ClaimVipRewards>(Vip::Claim);
}

void AddCommunity(PlayerRoutes& routes) {
    routes.Add<Endpoints::GetFriends>(Friends::Accepted);
    routes.Add<Endpoints::GetPendingRequests>(Friends::Sent);
    routes.Add<Endpoints::GetWaitingRequests>(Friends::Received);
    routes.Add<Endpoints::SendRequest>(Friends::Ask);
    routes.Add<Endpoints::ConfirmRequest>(Friends::Confirm);
    routes.Add<Endpoints::CancelRequest>(Friends::Cancel);
    routes.Add<Endpoints::RejectRequest>(Friends::Reject);
    routes.Add<Endpoints::DeleteFriend>(Friends::Remove);

    routes.Add<Endpoints::GetUserProfile>(Profiles::Show);
    routes.Add<Endpoints::LikeUser>(Profiles::Like);
    routes.Add<Endpoints::RandomPopularUsers>(Profiles::PopularSample);
    routes.Add<Endpoints::RandomFriends>(Profiles::FriendSample);
    routes.Add<Endpoints::ChangeDisplayName>(Profiles::Rename);
    routes.Add<Endpoints::ChangeGender>(Profiles::SetGender);
    routes.Add<Endpoints::SetBackground>(Profiles::SetBackground);
    routes.Add<Endpoints::SetAvatar>(Profiles::SetAvatar);
    routes.Add<Endpoints::SetFrame>(Profiles::SetFrame);
    routes.Add<Endpoints::SetEmblems>(Profiles::SetEmblems);
    routes.Add<Endpoints::SetShowcases>(Profiles::SetShowcases);

    routes.Add<Endpoints::StarGlobalRankings>(Leaderboards::GlobalStars);
    routes.Add<Endpoints::StarFriendRankings>(Leaderboards::FriendStars);
    routes.Add<Endpoints::TimelineRecords>(Neighbours::Timeline);
}

}  // namespace

void AddGameRoutes(Router& router) {
    PlayerRoutes routes(router);
    // The names decay to pointers of one type, so a new group needs the same signature and a place
    // in this list. Order counts where two patterns overlap, since the router takes the first that
    // matches: a fixed segment has to be added before a placeholder that would also match it.
    for (const auto add : {AddPlayer, AddMachines, AddPets, AddBattles, AddProgression, AddShops, AddCommunity}) {
        add(routes);
    }
}

}  // namespace Zorvala::Backend
