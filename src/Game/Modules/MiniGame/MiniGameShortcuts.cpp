/*
 * Builds mini games from fixed data and starts them through the lobby's machine, so they can be
 * played without a roll. Each Fake function fills a record and marks the game as fake, and the
 * matching Play function hands it to the machine. The two Test functions skip the machine and open
 * a page directly.
 */
#include "Game/Modules/MiniGame/MiniGameShortcuts.h"

#include "Base/Format.h"
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Core/PageOpening.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/MiniGame/PageMiniGameCoinResult.h"
#include "Game/Modules/MiniGame/PageMiniGameDiscovery.h"

namespace Zorvala {

namespace MiniGameShortcuts {
namespace {

// The flag is what makes the attack page use a stored response instead of calling the server.
Ref<InstanceMiniGame> Fake(SMiniGame record) {
    const auto game = MakeRef<InstanceMiniGame>(std::move(record));
    game->SetFakeMiniGame(true);
    return game;
}

SProfileBase Opponent() {
    SProfileBase profile;
    profile.DisplayName = "Rascal Robin";
    return profile;
}

/// One of each pet, boxed by its species. The wheel and the cards name each prize in a reward record as well.
std::vector<SGachaItem> Pets(std::initializer_list<int> petIds, bool withRewards) {
    std::vector<SGachaItem> items;
    for (const int petId : petIds) {
        // Pet 106 gives the text 2:106:1 and also the box id 106.
        const std::string text = Format("2:{0}:1", petId);
        SGachaItem& item = items.emplace_back(SGachaItem{.Resource = text, .BoxId = petId});
        if (withRewards) item.RewardDisplay = SRewardDisplay{text};
    }
    return items;
}

void Play(const Ref<InstanceMiniGame>& game) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    // Without a machine there is nothing to shoot the game out, so it is dropped with a warning.
    if (!machine) return MainAppLog::LogWarning("A mini game can only be started in the lobby");
    machine->DoSummonMiniGameAnimationAsync(game, TopMenuPause::kNone).Forget();
}

}  // namespace

Ref<InstanceMiniGame> FakeAttack(bool hasShield) {
    const auto game = Fake({.MiniGameId = 1000, .HasShield = hasShield, .Multiplier = 1, .Profile = Opponent()});
    // EndGame reads this in place of a server answer, so the payout is 1000 gold however many taps
    // were made.
    game->SetFakeAttackMiniGameResponse({.Multiplier = 1, .TapMultiplier = 1, .TotalGold = 1000});
    return game;
}

Ref<InstanceMiniGame> FakeSteal() {
    // The two lists run in step: multipliers 2, 5, 1 and 0 stand beside 2000, 5000, 1000 and 0
    // gold, which add up to the total of 8000.
    return Fake({.MiniGameId = 2000,
                 .StealMultipliers = {2, 5, 1, 0},
                 .StealGolds = {2000, 5000, 1000, 0},
                 .Multiplier = 1,
                 .TotalGold = 8000,
                 .Profile = Opponent()});
}

Ref<InstanceMiniGame> FakeSpin() {
    return Fake({.MiniGameId = 4001, .Resources = Pets({104, 105, 106}, true)});
}

Ref<InstanceMiniGame> FakeMatch() {
    // One pet is enough, as the match page takes only the first resource for its prize; the decoys
    // come from the pool.
    return Fake({.MiniGameId = 5001, .Resources = Pets({106}, true)});
}

Ref<InstanceMiniGame> FakePetFrenzy() {
    return Fake({.MiniGameId = 6001, .Resources = Pets({101, 102, 103, 104, 105}, false)});
}

void PlayMiniGameAttack(bool hasShield) {
    Play(FakeAttack(hasShield));
}

void PlayMiniGameSteal() {
    Play(FakeSteal());
}

void PlayMiniGameSpin() {
    Play(FakeSpin());
}

void PlayMiniGameMatch() {
    Play(FakeMatch());
}

void PlayMiniGamePetFrenzy() {
    Play(FakePetFrenzy());
}

void TestMiniGameCollectCoin() {
    PageOpening::OpenPage<PageMiniGameCoinResult>(
        {.TotalCoin = 123456, .MultiplierPairings = {{"Roll Boost", 3, "x"}, {"Star Boost", 2, "x"}}},
        PageLayer::Overlay);
}

void TestMiniGameDiscoveryPage(int monsterId) {
    // Built without Fake, so the fake flag is not set here, and the record holds nothing but the
    // one monster.
    PageOpening::OpenPage<PageMiniGameDiscovery>(
        {.Data = MakeRef<InstanceMiniGame>(SMiniGame{.Monsters = {monsterId}})}, PageLayer::Overlay);
}

}  // namespace MiniGameShortcuts

}  // namespace Zorvala
