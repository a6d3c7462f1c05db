/*
 * Brings the realm and one player up to the time of the call. The server founds the realm once at
 * its start; after that, resuming a player first turns the week for everybody if it is due, then
 * the player's own day, and then advances what depends on the clock. Stored dates tell whether a
 * turn is due, so several missed weeks or days are made up by a single turn.
 */
#include "Backend/Rules/Upkeep.h"

#include "Backend/Rules/Calendars.h"
#include "Backend/Rules/Chests.h"
#include "Backend/Rules/Dungeons.h"
#include "Backend/Rules/Events.h"
#include "Backend/Rules/Exchange.h"
#include "Backend/Rules/Friends.h"
#include "Backend/Rules/Lottery.h"
#include "Backend/Rules/Neighbours.h"
#include "Backend/Rules/Periods.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Regeneration.h"
#include "Backend/Rules/Stages.h"
#include "Base/Crypto.h"

namespace Zorvala::Backend::Upkeep {
namespace {

/// Coarse, so that a request which changes nothing else need not be written.
constexpr int kLastLoginMinutes = 5;

void StartWeek(Call& call, Realm& realm) {
    realm.Week = Periods::StartOfWeek(call.Now);
    Lottery::Open(call, realm);
}

void TurnWeek(Call& call) {
    Realm& realm = call.Data.Realms.Edit(Realm::kKey);
    Events::EndSeasons(call);
    // The old lottery must be drawn before StartWeek opens the new one.
    Lottery::Draw(call, realm);
    StartWeek(call, realm);
}

void StartDay(Play& play) {
    // The new record replaces the whole old day, so it must come before the steps that may write
    // to it. Its date keeps the day's later requests from starting the day again.
    play.Me.Today = {.Date = play.Now.Date()};
    Quests::Count(play.Me, AchievementCategory::LoginDay);
    Calendars::StartDay(play);
    Dungeons::RefillKeys(play.Me);
    Exchange::Restock(play);
    Chests::MailUnopened(play);
}

}  // namespace

void FoundRealm(Call& call) {
    if (call.Data.Realms.Find(Realm::kKey)) return;

    Realm& realm = call.Data.Realms.Edit(Realm::kKey);
    realm.NodeToken = Crypto::RandomToken();
    StartWeek(call, realm);
    Neighbours::MoveIn(call);
}

Play Resume(Call& call, const std::string& playerUid, Answer answer) {
    call.PlayerOf(playerUid);  // Refuses an account whose player has gone missing, rather than make a new one.
    if (call.TheRealm().Week < Periods::StartOfWeek(call.Now)) TurnWeek(call);

    Play play{call, call.Data.Players.Edit(playerUid)};
    if (play.Me.Today.Date < call.Now.Date()) StartDay(play);
    // With a stored login of 12:00, a request at 12:04 leaves it alone and one at 12:06 moves it.
    if (play.Me.Profile.LastLogin.AddMinutes(kLastLoginMinutes) < call.Now) play.Me.Profile.LastLogin = call.Now;
    Regeneration::Advance(play.Me, call.Now);
    Stages::Advance(play);
    if (answer == Answer::WithSnapshot) Neighbours::Advance(play);
    Friends::AnswerRequests(play);
    return play;
}

}  // namespace Zorvala::Backend::Upkeep
