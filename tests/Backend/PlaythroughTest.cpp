/*
 * Plays the game through its own routes as a frequent visitor would, to show that ten machines can
 * be finished within 120 days. Each PlayOn refreshes the player, collects what is free, then
 * alternates a roll with spending on pets and the machine until rolls run out or a boss falls.
 * Decisions read _user, which Do replaces from each answer, so a choice rests on what the server
 * last said. The test moves the shared clock by eight hours a visit and prints a row for each
 * machine finished.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Backend/BackendTest.h"
#include "Backend/Rules/Machines.h"
#include "Schema/PetRules.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DAchievement.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DGachaponGrowth.h"
#include "Schema/Tables/DMiniGame.h"
#include "Schema/Tables/DPetGrowth.h"

namespace Zorvala::Backend {
namespace {

/// Plays through the API alone, without ads, purchases or grants, and is assumed to win each boss fight.
class SimulatedPlayer {
public:
    explicit SimulatedPlayer(const Client& client) : _client(client) {}

    // Counts up from 1 and stops at the first gap, so machines "1", "2" and "1000000" give 2.
    int MachineId() const {
        int id = 1;
        while (_user.Gachas->contains(std::to_string(id + 1))) ++id;
        return id;
    }
    // DefeatedBosses may be unset and then counts as none; the test calls this before the first
    // GET has filled _user.
    int MachinesFinished() const { return _user.DefeatedBosses ? std::ssize(*_user.DefeatedBosses) : 0; }

    /// Plays until the rolls run out or a machine is finished; true for the latter.
    bool PlayOn() {
        const int finished = MachinesFinished();
        Do("GET");
        Collect();
        while (MachinesFinished() == finished && RollsLeft() > 0) {
            // Collect can bring new rolls, so the outer loop checks again after it; play stops
            // only once collecting leaves none or a machine is finished.
            while (MachinesFinished() == finished && RollsLeft() > 0) {
                Roll();
                Grow();
            }
            Collect();
        }
        return MachinesFinished() > finished;
    }

    // A roll at x5 adds five, so this counts rolls spent rather than requests sent.
    int Rolls = 0;

private:
    // Throws on a refusal, so a step that the rules forbid ends the playthrough. Use it only for
    // routes whose answer carries the player, since GameUser is dereferenced.
    template <class Answer = GameUserResponse<>>
    Answer Do(const std::string& route, const std::string& body = {}) {
        Answer answer = _client.Send<Answer>(route, body);
        if (!answer.IsOk()) throw std::runtime_error(route + " was refused: " + answer.Message);
        _user = *answer.GameUser;
        return answer;
    }

    int64_t Held(ItemType item) const { return _user.Items->GetOr(std::to_string(static_cast<int>(item))); }
    // Free rolls and tokens are not added up: 2 free rolls beside 50 tokens give 2.
    int64_t RollsLeft() const { return *_user.FreeRolls > 0 ? *_user.FreeRolls : Held(ItemType::GachaponToken); }
    bool CanPay(const std::vector<std::string>& cost) const {
        return Held(ItemType::Gold) >= ResourceText::Parse(cost.at(0))->Quantity;
    }

    void Collect() {
        // A copy, because Do replaces _user while these maps are being walked.
        const SGameUser seen = _user;
        for (const auto& [id, day] : seen.Calendar->Progress) {
            if (!day.IsClaimed) Do("PUT /calendar/" + id + "/claim");
        }
        // These three may be refused when there is nothing to take, so they bypass Do; the GET
        // after them brings _user up to date.
        _client.Send("PUT /inbox/mail/claim");
        _client.Send("PUT /bundle/201/1/purchase");
        _client.Send(fmt::format("PUT /pet/album/{}/claim", MachineId()));
        Do("GET");
        for (const auto& [id, quest] : *seen.Quests) {
            const int target = DAchievement::GetEntityByKeyAchievementId(std::stoi(id))->IProgressionAmount();
            if (!quest.Claimed && quest.P >= target) Do("PUT /achievement/" + id);
        }
        const auto chests = *_user.Chests;
        for (const auto& [id, count] : chests) {
            if (count > 0) Do("PUT /chest/rewards/claim", ToJson(std::vector(count, std::stoi(id))));
        }
    }

    void Roll() {
        const int multiplier = MachineId() >= 4 && RollsLeft() >= 5 ? 5 : 1;
        const auto route = fmt::format("PUT /gacha/{}/roll/{}", MachineId(), multiplier);
        const std::optional<SMiniGame> game = Do<GameUserResponse<SGachaPullResponse>>(route).Value->MiniGame;
        Rolls += multiplier;
        if (game) Play(*game);
    }

    void Play(const SMiniGame& game) {
        const MiniGameType type = DMiniGame::GetEntityByKeyMiniGameId(game.MiniGameId)->IMiniGameType();
        if (type == MiniGameType::Attack) Do("PUT /minigame/attack/complete", ToJson(SAttackResult{{game.Uid}, 80}));
        if (type == MiniGameType::Discovery) Do("PUT /pet/catch", ToJson(SCatchRequest{game.Uid, 0, game.Monsters[0]}));
        if (type == MiniGameType::PetFrenzy) {
            SPetFrenzyResult result{{game.Uid}};
            // Catches every second pet: of five, those at 0, 2 and 4.
            for (size_t i = 0; i < game.Resources.size(); i += 2) result.CaughtPetUids.push_back(game.Resources[i].Uid);
            Do("PUT /minigame/petFrenzy/complete", ToJson(result));
        }
    }

    /// True when the pet is at its top level.
    bool Raise(int petId) {
        // The pet is looked up anew each turn, as Do replaces the user that the pointer leads
        // into. A dead pet is revived at its present level's price before it can go on.
        while (const SUserPet* pet = _user.Pets->Find(std::to_string(petId))) {
            const DPetGrowth* next = PetRules::LevelRow(petId, pet->Level + 1);
            if (!next) return true;
            if (!CanPay(pet->IsAlive ? next->RUpgradeCost() : PetRules::LevelRow(petId, pet->Level)->RReviveCost()))
                break;
            Do(fmt::format("PUT /pet/{}/{}", petId, pet->IsAlive ? "level" : "revive"));
        }
        return false;
    }

    void Grow() {
        const DGachapon* machine = DGachapon::GetEntityByKeyGachaponId(MachineId());
        const std::vector<int>& album = Machines::AlbumPets(*machine);
        // Counting also spends: Raise levels each pet as far as the gold goes, in album order.
        const auto atTop = std::ranges::count_if(album, [this](int petId) { return Raise(petId); });
        // With two pets at the top, a machine at level 1 is upgraded at levels 1 and 2 and ends at
        // 3, unless a guard stands in between.
        for (int level = _user.Gachas->at(std::to_string(MachineId())).Level; level <= atTop; ++level) {
            const int guard = DGachaponGrowth::GetEntityByKeyGrowth(machine->IGrowthId(), level + 1)->IMiniBossPetId();
            if (guard != 0) return Beat(guard);
            Do(fmt::format("PUT /gacha/{}/upgrade", MachineId()));
        }
        if (atTop == std::ssize(album))
            Beat(DGachapon::GetEntityByKeyUnlockGachaponIdRequirement(MachineId())->IUnlockBossPetId());
    }

    // Whether the boss was caught is not looked at, since one that escapes opens the next machine
    // too.
    void Beat(int bossId) { Do("PUT /pet/catch", ToJson(SCatchRequest{.UsedPetId = 101, .PetId = bossId})); }

    const Client& _client;
    SGameUser _user;
};

TEST_F(BackendTest, APlayerWhoVisitsThreeTimesADayFinishesAllTenMachines) {
    SimulatedPlayer player(me);
    const DateTime start = now;
    int rollsBefore = 0;
    for (int visit = 0; visit < 3 * 120 && player.MachinesFinished() < 10; ++visit) {
        now = start.AddHours(8 * visit);
        // True means that a machine was finished with rolls perhaps left over, so the same visit
        // goes on with the next machine.
        while (player.MachinesFinished() < 10 && player.PlayOn()) {
            fmt::print("| {} | {} | {} | {} | {} |\n", player.MachinesFinished(),
                       player.Rolls - std::exchange(rollsBefore, player.Rolls), 1 + visit,
                       1 + (now.Date() - start.Date()).Days(), *me.Self().TotalPetStars);
        }
        if (visit == 0) EXPECT_GE(player.MachinesFinished(), 1) << "the first machine must take no waiting";
    }
    EXPECT_EQ(player.MachinesFinished(), 10);
    EXPECT_EQ(me.State().Machines[10].Level, 6);
}

}  // namespace

}  // namespace Zorvala::Backend
