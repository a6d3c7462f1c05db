/*
 * Plays fights on the battle scene and checks what the player sees and hears: pets, bars, texts,
 * sounds, projectiles and the catch. Many tests choose a pet, take an empty record from
 * StartCustomBattle, add BattleAction steps and only then call StartRecordPlayback. A closing
 * PlayerDead step leads to PageBattleDefeated, which tells the test that playback is over. What
 * passes during the fight is sampled inside the condition given to Until, since it can no longer
 * be read at the end. Tests that loop over cases return to the lobby before the next battle.
 */
#include "Base/Format.h"
#include "Base/Text.h"
#include "Dev/Catching.h"
#include "Engine/Animation/SpriteAnimator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/CosmeticRandom.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Game/Data/InstanceTrialMission.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/BattleFixture.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Roulette/BattleRouletteView.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/Battle/Scene/BattlePetTuner.h"
#include "Game/Modules/Battle/Scene/BattlePetView.h"
#include "Game/Runtime/Ui/VantorButton.h"
#include "Platform/Http/InProcessHttp.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DTrialMission.h"

namespace Zorvala {

namespace {

using BattleControllerTest = BattleFixture;

TEST_F(BattleControllerTest, LeavingInMidPlaybackEndsIt) {
    const auto battle = ChoosePet(Against(1006));
    battle->SetAuto(true);
    game.Tap("startBattle");
    game.Seconds(2);
    game.Tap("battleMenu");
    game.Tap("Exit Battle");
    // Waiting just for the transition to begin lets the hooks below be set while the scene is
    // still on its way out.
    game.Until("the exit", [] { return MainApp::Instance().IsSceneInTransit(); });

    int stepsAfterExit = 0;
    for (const auto& step : battle->Record()->Steps) {
        // Replaces the hook on the steps of the running record, so the counter sees only steps
        // that begin after the exit. The finished task it returns would let a surviving playback
        // run on and be counted.
        step->PreAction = [&] {
            ++stepsAfterExit;
            return Task<>();
        };
    }
    WaitForLobby();
    // Ten more seconds in the lobby give a playback that had outlived its scene time to reach
    // another step.
    game.Seconds(10);
    EXPECT_EQ(stepsAfterExit, 0);
}

TEST_F(BattleControllerTest, ThePlaybackWritesEachOfItsLinesUnderTheBattlesLabel) {
    const auto battle = ChoosePet(Against(106));
    battle->StartCustomBattle()->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));
    // Drops the lines written while the battle was set up, so that the count below covers the
    // playback alone.
    game.ForgetLog();
    battle->StartRecordPlayback();
    game.Until("the defeat", [&] {
        const auto stack = game.PageStack();
        return std::ranges::find(stack, "PageBattleDefeated") != stack.end();
    });

    int playbackLines = 0;
    for (const std::string& line : game.Log().OtherLines()) {
        // Lines that name neither function come from other writers and are not judged.
        if (line.find("StartRecordPlayback") == std::string::npos && line.find("RecordStep") == std::string::npos) {
            continue;
        }
        ++playbackLines;
        EXPECT_NE(line.find("[BattleController] "), std::string::npos) << line;
    }
    // The exact count also keeps the test from passing when the loop matched no line at all.
    EXPECT_EQ(playbackLines, 2) << Join(game.Log().OtherLines(), "\n");
    game.Tap("home");
    WaitForLobby();
}

TEST_F(BattleControllerTest, OnlyTheOpponentMovesWhenItStrikesAndThenOnlyUpAndAlongDepth) {
    struct Case {
        bool IsPlayer;
        int Damage;
        float OpponentRise, OpponentDepth;  // the most that its y and z leave home by
    };
    const Case cases[] = {
        {true, 10, 0, 0},   // the player's pet strikes from where it stands
        {false, 10, 2, 5},  // the opponent hops towards depth + 5 and back
        {true, 0, 0, 0},    // the opponent evades without a step
        {false, 0, 0, 0},   // so does the player's pet
    };
    for (const Case& c : cases) {
        const auto battle = ChoosePet(Against(106));
        const auto record = battle->StartCustomBattle();
        const auto blow = MakeRef<BattleAction>(ActionType::DoNormalAttack);
        blow->IsPlayer = c.IsPlayer;
        blow->DamageValue = c.Damage;
        record->AddStep(blow);
        record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));

        const Node& scene = *battle->GetNode()->Parent();
        const Ref<Node> player = scene.Find("player"), opponent = scene.Find("opponent");
        const Vec3 playerHome = player->LocalPosition(), opponentHome = opponent->LocalPosition();
        float playerMoved = 0, opponentSideways = 0, rise = 0, depth = 0;
        battle->StartRecordPlayback();
        game.Until("the defeat", [&] {
            // The greatest distances are kept because the hop is over by the time of the defeat.
            // The player's pet is measured in every direction at once, the opponent axis by axis,
            // since it may move along two of them.
            playerMoved = std::max(playerMoved, (player->LocalPosition() - playerHome).Length());
            const Vec3 away = opponent->LocalPosition() - opponentHome;
            opponentSideways = std::max(opponentSideways, std::abs(away.X));
            rise = std::max(rise, away.Y);
            depth = std::max(depth, away.Z);
            const auto stack = game.PageStack();
            return std::ranges::find(stack, "PageBattleDefeated") != stack.end();
        });
        const std::string label = Format("{0} strikes for {1}", c.IsPlayer ? "the player" : "the opponent", c.Damage);
        EXPECT_FLOAT_EQ(playerMoved, 0) << label;
        EXPECT_FLOAT_EQ(opponentSideways, 0) << label;
        // Positions are read once per poll, so a sample may fall slightly short of the true peak;
        // hence the tolerance.
        EXPECT_NEAR(rise, c.OpponentRise, 0.05f) << label;
        EXPECT_NEAR(depth, c.OpponentDepth, 0.05f) << label;
        // The comparison is exact: the hop must end at home itself, not merely near it.
        EXPECT_EQ(opponent->LocalPosition(), opponentHome) << label;
        game.Tap("home");
        WaitForLobby();
    }
}

TEST_F(BattleControllerTest, AHealedBlowMovesTheHitPointBarOnceAfterTheHeal) {
    for (const bool isPlayer : {true, false}) {
        const auto battle = ChoosePet(Against(106));
        const auto record = battle->StartCustomBattle();
        // A blow lands on the other side, so the player's strike is measured against the
        // opponent's health, and the reverse.
        const int most = (isPlayer ? record->BattlePetOpponent : record->BattlePetPlayer)->MaxHealth();
        const auto blow = MakeRef<BattleAction>(ActionType::DoNormalAttack);
        blow->IsPlayer = isPlayer;
        // With a most of 100 the blow takes 50 and the heal returns 25, which leaves 75 and a bar
        // at 0.75. A bar that showed the blow first would dip to 0.5, and `lowest` would catch it.
        blow->DamageValue = most / 2;
        blow->HealValue = most / 4;
        record->AddStep(blow);
        record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));

        const auto bar = battle->PageBattle()->GetNode()->Find(isPlayer ? "theirs" : "mine")->Find("health");
        const auto progress = bar->GetComponentInChildren<ProgressBar>(true);
        float lowest = 1;
        battle->StartRecordPlayback();
        game.Until("the defeat", [&] {
            lowest = std::min(lowest, progress->Value());
            const auto stack = game.PageStack();
            return std::ranges::find(stack, "PageBattleDefeated") != stack.end();
        });
        // Worked out in whole numbers from the values given to the blow, so the halves and
        // quarters rounded down above are carried along.
        const int left = most - blow->DamageValue + blow->HealValue;
        const float after = static_cast<float>(left) / static_cast<float>(most);
        EXPECT_NEAR(progress->Value(), after, 0.01f) << isPlayer;
        EXPECT_NEAR(lowest, after, 0.01f) << isPlayer << ": the bar never shows the blow before its heal";
        game.Tap("home");
        WaitForLobby();
    }
}

TEST_F(BattleControllerTest, FloatingTextsComeWithoutSoundsOfTheirOwn) {
    const auto battle = ChoosePet(Against(106));
    const auto record = battle->StartCustomBattle();
    for (const ActionType type : {ActionType::DoDamage, ActionType::DoHeal, ActionType::DoApplyStatBuff}) {
        const auto effect = MakeRef<BattleAction>(type);
        effect->TargetPetIndex = record->BattlePetOpponent->PetIndex();
        // The three fields get the same 10, so each kind of effect finds a value in whichever
        // field it reads.
        effect->DamageValue = effect->HealValue = effect->BuffCount = 10;
        record->AddStep(effect);
    }
    const auto evaded = MakeRef<BattleAction>(ActionType::DoNormalAttack);
    evaded->IsPlayer = true;
    evaded->HealValue = 10;
    record->AddStep(evaded);
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));

    const auto& sounds = World::Get<Audio>().History();
    // `sounds` is a reference that grows during the fight, so its present size marks where the
    // fight's own sounds begin. That offset holds only while no old entry has been dropped, which
    // the bound of 256 below guards.
    const size_t before = sounds.size();
    battle->StartRecordPlayback();
    game.WaitForPage("PageBattleDefeated");
    ASSERT_LT(sounds.size(), 256) << "the history has room for every sound of the fight";
    const std::vector<std::string> played(sounds.begin() + static_cast<std::ptrdiff_t>(before), sounds.end());
    for (const char* sound : {"sfx_hit", "sfx_heal", "sfx_buff", "sfx_evade"})
        EXPECT_EQ(std::ranges::count(played, sound), 0) << sound << " in " << Join(played, ", ");
}

TEST_F(BattleControllerTest, TheEndOfAFightLeavesBothPetsInThePosesTheFightLeftThemIn) {
    const auto battle = ChoosePet(Against(106));
    const auto record = battle->StartCustomBattle();
    // The opponent falls first and the player second, so both pets have been through a death step
    // when the defeat page opens.
    record->AddStep(MakeRef<BattleAction>(ActionType::OpponentDead));
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));

    const Node& scene = *battle->GetNode()->Parent();
    battle->StartRecordPlayback();
    game.WaitForPage("PageBattleDefeated");
    // One more second lets a late change of pose show itself before the states are read.
    game.Seconds(1);
    for (const char* side : {"player", "opponent"}) {
        const auto animator = scene.Find(side)->GetComponentInChildren<SpriteAnimator>();
        EXPECT_NE(animator->CurrentState(), "GetHitStatic") << side;
        EXPECT_NE(animator->CurrentState(), "Emote") << side;
    }
}

TEST_F(BattleControllerTest, TheOpponentChosenWithTheTuningToolIsTheOneFought) {
    const auto battle = ChoosePet(Against(106));
    const auto tuner = battle->GetNode()->Parent()->GetComponentInChildren<BattlePetTuner>(true);
    ASSERT_TRUE(tuner);
    tuner->NextPet();
    // From a tool with nothing chosen yet, the first step is expected to reach the species with
    // the smallest id.
    const int lowest = std::ranges::min(DPet::All(), {}, &DPet::IPetId)->IPetId();
    // Were 106 itself the smallest id, the check below would pass even if the tool's choice were
    // ignored.
    ASSERT_NE(lowest, 106);
    EXPECT_EQ(battle->StartCustomBattle()->BattlePetOpponent->InstancePet()->TypeId(), lowest);
}

TEST_F(BattleControllerTest, TheTuningToolOpensOnTheOpponentFoughtAndSavesNothingBeforeASpeciesIsChosen) {
    const auto battle = ChoosePet(Against(106));
    const auto tuner = battle->GetNode()->Parent()->GetComponentInChildren<BattlePetTuner>(true);
    ASSERT_TRUE(tuner);
    // Starts a new custom battle at each call, so it reports the species in force at that moment
    // and not one remembered from before.
    const auto opponent = [&] { return battle->StartCustomBattle()->BattlePetOpponent->InstancePet()->TypeId(); };
    // Opening the guide must not count as a choice: the opponent is still 106 afterwards.
    tuner->ShowGuide();
    EXPECT_EQ(opponent(), 106);
    // With no species chosen there is nothing to save, and the call only moves on to the smallest
    // id, as NextPet does.
    tuner->SaveAndNext();
    EXPECT_EQ(opponent(), std::ranges::min(DPet::All(), {}, &DPet::IPetId)->IPetId());
}

TEST_F(BattleControllerTest, TheTuningToolsStepsKeepTwoDecimals) {
    const auto battle = ChoosePet(Against(106));
    const auto tuner = battle->GetNode()->Parent()->GetComponentInChildren<BattlePetTuner>(true);
    ASSERT_TRUE(tuner);
    const int species = std::ranges::min(DPet::All(), {}, &DPet::IPetId)->IPetId();
    // The starting values are written before NextPet, so that the tool takes the species up with
    // them.
    Database::SetValue(DPet::GetEntityByKeyPetId(species), "FScale", 1.23f);
    Database::SetValue(DPet::GetEntityByKeyPetId(species), "FCenterPoint", 0.05f);
    tuner->NextPet();

    // Each row's buttons run from the large step down to the large step up.
    const auto press = [&](const char* row, size_t button, int times) {
        const auto buttons = tuner->GetNode()->Find(row)->GetComponentsInChildren<VantorButton>(true);
        // `at` throws when a row has too few buttons, so a changed layout fails here and not by
        // pressing something else.
        for (int i = 0; i < times; ++i) buttons.at(button)->ClickAsync();
    };
    // Each press adds 0.05: 1.23 becomes 1.28, and twenty more presses add 1.00 to give 2.28. The
    // result is compared exactly, so rounding errors must not pile up over the 21 steps.
    press("scale", 2, 21);
    // A single press of the large step down takes the centre point from 0.05 to 0.01.
    press("center", 0, 1);
    tuner->SaveAndNext();
    EXPECT_EQ(DPet::GetEntityByKeyPetId(species)->FScale(), 2.28f) << "1.28 after the first";
    EXPECT_EQ(DPet::GetEntityByKeyPetId(species)->FCenterPoint(), 0.01f);
}

TEST_F(BattleControllerTest, AChosenPetStepsOntoTheStageWithoutAnEmote) {
    const auto battle = ChoosePet(Against(106));
    const auto animator = battle->GetNode()->Parent()->Find("player")->GetComponentInChildren<SpriteAnimator>();
    battle->OnPetSelected(MakeRef<InstancePet>(103, 1, 1));
    // Read straight after the selection, with no frame in between, so an emote started by it could
    // not have ended unseen.
    EXPECT_NE(animator->CurrentState(), "Emote");
}

TEST_F(BattleControllerTest, ThePlayersPetOnThePageStrikesAndFlinchesWithTheOneOnTheStage) {
    const auto battle = ChoosePet(Against(106));
    const auto record = battle->StartCustomBattle();
    for (const bool isPlayer : {true, false}) {
        // The player's blow comes first and the opponent's second, which fixes the order in which
        // the page's pet must strike and then flinch.
        const auto blow = MakeRef<BattleAction>(ActionType::DoNormalAttack);
        blow->IsPlayer = isPlayer;
        blow->DamageValue = 10;
        record->AddStep(blow);
    }
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));

    // This is the pet drawn on the page; the pet on the stage has its own animator under the
    // scene's "player" node.
    const auto animator =
        battle->PageBattle()->PlayerPetViewUi()->BattlePetView()->GetNode()->GetComponentInChildren<SpriteAnimator>();
    ASSERT_TRUE(animator);
    std::vector<std::string> states;
    battle->StartRecordPlayback();
    game.Until("the defeat", [&] {
        // Adds a state only when it differs from the last one, so the list is the sequence of
        // poses and not one entry per poll.
        if (states.empty() || states.back() != animator->CurrentState()) states.push_back(animator->CurrentState());
        const auto stack = game.PageStack();
        return std::ranges::find(stack, "PageBattleDefeated") != stack.end();
    });
    const auto seen = [&](const std::string& state) { return std::ranges::find(states, state) != states.end(); };
    EXPECT_TRUE(seen("Attack")) << Join(states, ", ");
    EXPECT_TRUE(seen("GetHit")) << Join(states, ", ");
    // Compares the places where each state first appears. The two checks above matter here,
    // because a state never seen would give the end of the list.
    EXPECT_LT(std::ranges::find(states, "Attack"), std::ranges::find(states, "GetHit")) << Join(states, ", ");
}

/// Every share that it draws is `Share`; of whole numbers it draws the least of their range, or the greatest.
class SteadyCosmeticRandom : public CosmeticRandom {
public:
    SteadyCosmeticRandom(bool greatest, float share) : _greatest(greatest), _share(share) {}
    // The upper bound is exclusive: for Range(0, 2) the greatest is 1 and the least 0. An empty
    // range gives `min`, so the result never falls below it.
    int Range(int min, int maxExclusive) override { return _greatest && maxExclusive > min ? maxExclusive - 1 : min; }
    float Value() override { return _share; }
    double Fraction() override { return _share; }

private:
    bool _greatest;
    float _share;
};

TEST_F(BattleControllerTest, ThePlayersProjectilesSwerveToADrawnSideByADrawnShareAndArePulledBackThreeTimesAsHard) {
    struct Case {
        bool GreatestWhole;  // a whole-number draw of 1 sends the projectiles right, of 0 left
        float Sideways, Back;
    };
    // A share of 0.25 gives a sideways speed of 3.75 and an opposing force of 11.25, three times
    // as much. To the left that is -3.75 against +11.25, to the right +3.75 against -11.25.
    for (const Case& c : {Case{false, -15 * 0.25f, 45 * 0.25f}, Case{true, 15 * 0.25f, -45 * 0.25f}}) {
        const auto battle = ChoosePet(Against(106));
        const auto record = battle->StartCustomBattle();
        const auto blow = MakeRef<BattleAction>(ActionType::DoNormalAttack);
        blow->IsPlayer = true;
        blow->DamageValue = 10;
        record->AddStep(blow);
        record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));
        const auto projectiles =
            battle->GetNode()->Parent()->Find("projectiles")->GetComponentsInChildren<ParticleEmitter>();
        ASSERT_EQ(projectiles.size(), 3u);

        // Put in place before playback, because the projectiles draw their swerve during it.
        World::Provide<CosmeticRandom>(std::make_shared<SteadyCosmeticRandom>(c.GreatestWhole, 0.25f));
        battle->StartRecordPlayback();
        // Once the last emitter plays, the draws for this blow have been made, so the steady
        // source can go.
        game.Until("the last projectile", [&] { return projectiles.back()->IsPlaying(); });
        // Ordinary chance returns before the fight goes on, so neither the rest of it nor the next
        // case runs on fixed draws.
        World::Provide<CosmeticRandom>(std::make_shared<CosmeticRandom>());
        for (const auto& projectile : projectiles) {
            EXPECT_FLOAT_EQ(projectile->Settings.Velocity.X, c.Sideways) << c.GreatestWhole;
            EXPECT_FLOAT_EQ(projectile->Settings.Force.X, c.Back) << c.GreatestWhole;
        }
        game.Until("the defeat", [&] {
            const auto stack = game.PageStack();
            return std::ranges::find(stack, "PageBattleDefeated") != stack.end();
        });
        game.Tap("home");
        WaitForLobby();
    }
}

TEST_F(BattleControllerTest, TheAimGoesOverTheOpponentOnlyOnceTheCatchControlsHaveBeenUpAWhile) {
    const auto battle = ChoosePet(Against(106));
    ServerCombatManager::AddPreCatchAction(battle->StartCustomBattle(), false);
    const Ref<Node> aim = battle->PageBattle()->GetNode()->Find("targeting");
    // The aim's position before playback is the reference; any departure from it counts as being
    // placed.
    const Vec3 unplaced = aim->WorldPosition();
    battle->StartRecordPlayback();

    int frame = 0, shown = -1;
    game.Until("the aim to move", [&] {
        // Noted before the aim is compared in the same poll. An aim that moved first would end the
        // wait with `shown` still -1, and the assertion below would fail.
        if (shown < 0 && game.FindButton("catch")) shown = frame;
        ++frame;
        return aim->WorldPosition() != unplaced;
    });
    ASSERT_GE(shown, 0) << "the aim moved before the controls were up";
    // 250 ms at 60 frames a second is 0.25 * 60 = 15 frames. `frame` has already been advanced
    // when the wait ends, so an aim placed in the very poll that first shows the button would give
    // 1.
    EXPECT_GE(frame - shown, 15) << "250 ms at 60 frames a second";
}

TEST_F(BattleControllerTest, TheRoundTextCountsOutOfTheMostTurnsAndEmptiesForTheCatch) {
    const auto battle = ChoosePet(Against(106));
    const auto record = battle->StartCustomBattle();
    const auto turn = MakeRef<BattleAction>(ActionType::PhaseTurn);
    turn->Turn = 7;
    std::string duringTurn;
    const auto round = battle->PageBattle()->GetNode()->Find("round")->GetComponentInChildren<Text>(true);
    turn->PostAction = [&] {
        // The text has to be copied while the turn is in progress, since the catch step that
        // follows empties it.
        duringTurn = round->Value();
        return Task<>();
    };
    record->AddStep(turn);
    ServerCombatManager::AddPreCatchAction(record, false);
    battle->StartRecordPlayback();
    game.Until("the catch controls", [&] { return game.FindButton("catch") != nullptr; });

    EXPECT_EQ(duringTurn, "ROUND <color=#00ff00>7</color> / 10");
    EXPECT_EQ(round->Value(), "");
}

TEST_F(BattleControllerTest, TheAutoSwitchStaysOnTheScreenThroughACatchOnlyBattle) {
    const auto battle = Against(106);
    // Set before GoToBattle, so the battle is catch-only from its start. No pet is chosen on the
    // way: the catch controls come up without a tap.
    battle->CatchOnly = true;
    MainApp::Instance().GoToBattle(battle);
    game.Until("the catch controls", [&] { return game.FindButton("catch") != nullptr; });
    EXPECT_TRUE(BattleController::Instance()->PageBattle()->GetNode()->Find("auto")->IsActiveInHierarchy());
}

TEST_F(BattleControllerTest, AFailedThrowCanBeMadeAgainWithABallThatIsNotOnTheWheel) {
    const auto battle = ChoosePet(Against(106));
    ServerCombatManager::AddPreCatchAction(battle->StartCustomBattle(), false);
    battle->StartRecordPlayback();

    DropRequests(true);
    // Emptied just before the throw, so a "Pity Chance" line found below must have been written
    // after it.
    game.ForgetLog();
    TapCatch(game);
    game.WaitForText("could not be thrown");
    DropRequests(false);
    game.TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(game.Log().OtherLines(), [](const std::string& line) {
        return line.find("[BattleController] Pity Chance") != std::string::npos;
    })) << "the chance is read again after an unanswered throw too";

    // The faked outcome is set only after the refused throw, so it governs the second attempt
    // alone.
    battle->SetFakeCatch(true, false, 1, static_cast<int>(Rarity::Mystic3));
    game.Tap("Throw Again");
    TapCatch(game);
    game.WaitForPage("PageBattleCatchRetry");
    EXPECT_FALSE(game.FindButton("retry")) << "only the discovery mini game offers a retry";
    game.Tap("home");
    WaitForLobby();
}

TEST_F(BattleControllerTest, AnEscapeRocksTheBallOnEveryAxisAndBringsThePetBackAtItsFullSize) {
    const auto battle = ChoosePet(Against(106));
    ServerCombatManager::AddPreCatchAction(battle->StartCustomBattle(), false);
    battle->SetFakeCatch(true, false, 1, 1);
    battle->StartRecordPlayback();
    game.Until("the catch controls", [&] { return game.FindButton("catch") != nullptr; });

    const Node& scene = *battle->GetNode()->Parent();
    const Ref<Node> ball = scene.Find("ball");
    const Ref<Node> opponent = scene.Find("opponent");
    const Ref<Image> shadow = opponent->GetComponent<BattlePetView>()->ShadowProjector();
    // The ball's angles at rest, taken before the throw, are what its rocking is measured from.
    const Vec3 angles = ball->EulerAngles();
    const auto& sounds = World::Get<Audio>().History();
    // The shake sound as the latest one played marks the moment at which the ball has landed and
    // starts to rock.
    const auto isShaking = [&] { return !sounds.empty() && sounds.back() == "sfx_ball_shake"; };
    const auto axes = [](Vec3 v) { return std::array{v.X, v.Y, v.Z}; };
    // Stays empty until the first shake, which keeps the ball's flight out of the measurements
    // below.
    std::optional<Vec3> landed;
    std::array<float, 3> moved{}, rocked{};
    float lifted = 0;
    TapCatch(game);
    game.Until("the retry page", [&] {
        if (!landed && isShaking()) {
            landed = ball->LocalPosition();
            // The shadow is read once, at the first shake, while the pet is still lifted; by the
            // retry page it has returned to its usual strength.
            lifted = shadow->Alpha();
        }
        for (size_t axis = 0; axis < 3 && landed; ++axis) {
            const float away = axes(ball->LocalPosition() - *landed)[axis];
            const float turned = axes(ball->EulerAngles() - angles)[axis];
            // The greatest deviation is kept for each axis, because a rocking ball swings back
            // through its resting place and may be there at the last poll.
            moved[axis] = std::max(moved[axis], std::abs(away));
            rocked[axis] = std::max(rocked[axis], std::abs(turned));
        }
        return game.IsOpen("PageBattleCatchRetry");
    });
    ASSERT_TRUE(landed) << "the ball shakes";
    for (size_t axis = 0; axis < 3; ++axis) {
        EXPECT_GT(moved[axis], 0.01f) << axis;
        EXPECT_GT(rocked[axis], 1) << axis;
    }
    EXPECT_NEAR(lifted, 0.2f, 0.01f) << "the shadow of the lifted pet";
    EXPECT_NEAR(shadow->Alpha(), 0.6f, 0.01f);
    // The pet must be back at a scale of exactly 4 on each axis, not left part of the way through
    // its return.
    EXPECT_EQ(opponent->Scale(), Vec3::All(4));
    game.Tap("home");
    WaitForLobby();
}

TEST_F(BattleControllerTest, AFailedTrialClaimCanBeMadeAgain) {
    const auto trial = MakeRef<InstanceMonsterTrial>(DTrialMission::All().front()->IMonsterId());
    // A trial already completed to its limit could not rise any further, and the final check would
    // then say nothing about the retry.
    ASSERT_LT(trial->CompletedTrialCount(), trial->TrialCount());
    const int completedBefore = trial->CompletedTrialCount();
    ChoosePet(MakeRef<SBattle>(trial))->SetAuto(true);

    // Requests fail from before the fight starts, yet the battle still reaches its success page;
    // the failure shows when the reward is claimed.
    DropRequests(true);
    game.Tap("startBattle");
    game.WaitForPage("PageBattleTrialSuccess");
    game.Tap("next");
    game.WaitForText("could not be claimed");
    DropRequests(false);
    game.TakeErrors();

    // The network answers again by now, so the retry repeats the claim without a second fight.
    game.Tap("Retry");
    game.Tap("continue");
    WaitForLobby();
    // The count is read from the same trial object that the battle was made with, so a rise shows
    // that the retried claim reached it.
    EXPECT_GT(trial->CompletedTrialCount(), completedBefore);
}

}  // namespace

}  // namespace Zorvala
