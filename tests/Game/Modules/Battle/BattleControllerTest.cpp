#include "Base/Format.h"
#include "Base/Text.h"
#include "Engine/Animation/SpriteAnimator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Game/Data/InstanceTrialMission.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Roulette/BattleRouletteView.h"
#include "Game/Modules/Battle/Roulette/BattleRouletteViewTransition.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/Battle/Scene/BattlePetTuner.h"
#include "Game/Modules/Battle/Scene/BattlePetView.h"
#include "Platform/Http/InProcessHttp.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DTrialMission.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

class BattleControllerTest : public GameTest {
protected:
    static Ref<SBattle> Against(int petId) {
        return MakeRef<SBattle>(1, InstanceMonster::FromPet(MakeRef<InstancePet>(petId, 1, 1)));
    }

    Ref<BattleController> ChoosePet(const Ref<SBattle>& battle) {
        MainApp::Instance().GoToBattle(battle);
        game.Tap("selectPet");
        game.Seconds(0.5f);
        game.Tap("pet");
        game.Seconds(0.5f);
        return BattleController::Instance();
    }

    void DropRequests(bool drop) {
        game.Network().Faults = [drop](const HttpRequest& request) {
            const std::string url = ToLower(request.Url);
            return HttpFault{.DropRequest = drop && (url.find("catch") != url.npos || url.find("trial") != url.npos)};
        };
    }

    void WaitForLobby() {
        game.Until("the lobby", [] { return World::Get<Scenes>().ActiveScene() == "LobbyScene"; });
        game.Settle();
    }
};

TEST_F(BattleControllerTest, LeavingInMidPlaybackEndsIt) {
    const auto battle = ChoosePet(Against(1006));
    battle->SetAuto(true);
    game.Tap("startBattle");
    game.Seconds(2);
    game.Tap("battleMenu");
    game.Tap("Exit Battle");
    game.Until("the exit", [] { return MainApp::Instance().IsSceneInTransit(); });

    int stepsAfterExit = 0;
    for (const auto& step : battle->Record()->Steps) {
        step->PreAction = [&] {
            ++stepsAfterExit;
            return Task<>();
        };
    }
    WaitForLobby();
    game.Seconds(10);
    EXPECT_EQ(stepsAfterExit, 0);
}

TEST_F(BattleControllerTest, AWheelWithoutItsResultDoesNotHoldThePlaybackUp) {
    const auto battle = ChoosePet(Against(106));
    battle->SetAuto(true);
    const auto record = battle->StartCustomBattle();
    const RouletteItemList wheel = InstanceRouletteItemGroup::CreateAttackRouletteItemGroup(Rarity::Normal)->Items();
    const auto stranger = MakeRef<InstanceRouletteItem>(10030, 1);

    using Case = std::pair<RouletteItemList, Ref<InstanceRouletteItem>>;
    for (const auto& [items, result] : {Case{wheel, stranger}, Case{wheel, nullptr}, Case{{}, stranger}}) {
        const auto step = MakeRef<BattleAction>(ActionType::RouletteAttack);
        step->RouletteItems = items;
        step->AttackInstanceRouletteItem = result;
        record->AddStep(step);
    }
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));
    battle->StartRecordPlayback();
    game.WaitForPage("PageBattleDefeated");
}

TEST_F(BattleControllerTest, AWheelTurnsSliceBySliceToTheFirstSliceOfItsResultPastTheOnesItSkips) {
    const auto battle = ChoosePet(Against(106));
    battle->SetAuto(false);
    const auto record = battle->StartCustomBattle();
    const int itemIds[] = {10030, 20030, 30030, 10060, 10100};

    struct Case {
        size_t Items;
        float SpinDuration;
        int AdditionalSpin;
        int Start;
        size_t Result;
        int Count;   // the slices looked at, the first one included
        int Turned;  // in slices
    };
    const Case cases[] = {
        {2, 0.3f, 3, 30, 1, 1, 3},  // past the last slice: slice 1 shows the second item
        {2, 0.3f, 3, 30, 0, 2, 4},  // 1, 2
        {3, 0.3f, 3, 5, 2, 1, 3},   // the first slice looked at, 8, shows it
        {3, 0.3f, 3, 5, 1, 3, 5},   // 8, 9, 10
        {3, 0.3f, 3, 29, 2, 3, 5},  // 0, 1, 2
        {5, 0.75f, 0, 5, 4, 5, 4},  // 5 to 9
    };
    struct Seen {
        bool Asked = false;
        Completion<> Spin;
        double Started = 0, Stopped = 0;
        float From = 0, To = 0;
        std::vector<Ref<InstanceRouletteItem>> Slices;
    };
    std::vector<Seen> seen(std::size(cases));
    std::vector<RouletteItemList> wheels;
    const auto wheel = battle->PageBattle()->BattleRouletteView();
    for (size_t i = 0; i < std::size(cases); ++i) {
        RouletteItemList& items = wheels.emplace_back();
        for (size_t item = 0; item < cases[i].Items; ++item)
            items.push_back(MakeRef<InstanceRouletteItem>(itemIds[item], 1));
        const auto step = MakeRef<BattleAction>(ActionType::RouletteAttack);
        step->RouletteItems = items;
        step->AttackInstanceRouletteItem = items[cases[i].Result];
        step->CustomSpinAction = [&, i] {
            seen[i].Asked = true;
            return seen[i].Spin.Wait();
        };
        step->AfterSpinAction = [&, i] {
            seen[i].Stopped = Time::Now();
            seen[i].To = wheel->GetNode()->Rotation();
            return Task<>();
        };
        record->AddStep(step);
    }
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));
    battle->StartRecordPlayback();

    for (size_t i = 0; i < std::size(cases); ++i) {
        game.Until("the wheel's order to spin", [&] { return seen[i].Asked; });
        game.Seconds(1);
        for (const auto& slice : wheel->Data()) seen[i].Slices.push_back(slice->InstanceRouletteItem);
        battle->SpinDuration = cases[i].SpinDuration;
        battle->AdditionalSpin = cases[i].AdditionalSpin;
        seen[i].From = wheel->SetToIndex(cases[i].Start);
        seen[i].Started = Time::Now();
        seen[i].Spin.Complete();
    }
    game.WaitForPage("PageBattleDefeated");

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        ASSERT_EQ(seen[i].Slices.size(), 32u) << i;
        for (size_t k = 0; k < 32; ++k) EXPECT_EQ(seen[i].Slices[k], wheels[i][k % c.Items]) << i << ", slice " << k;
        EXPECT_NEAR(seen[i].To - seen[i].From, c.Turned * 11.25f, 0.01f) << i;
        EXPECT_NEAR(seen[i].Stopped - seen[i].Started, c.SpinDuration * c.Count, 2.5 / 60) << i;
    }
}

TEST_F(BattleControllerTest, TheBattlesWheelTurnsThreeQuartersOfASecondForEachSliceItLooksAt) {
    const auto battle = ChoosePet(Against(106));
    battle->SetAuto(false);
    const auto record = battle->StartCustomBattle();
    RouletteItemList items;
    for (const int id : {10030, 20030, 30030, 10060, 10100}) items.push_back(MakeRef<InstanceRouletteItem>(id, 1));
    const auto step = MakeRef<BattleAction>(ActionType::RouletteAttack);
    step->RouletteItems = items;
    step->AttackInstanceRouletteItem = items[0];
    bool asked = false;
    Completion<> spin;
    double stopped = 0;
    step->CustomSpinAction = [&] {
        asked = true;
        return spin.Wait();
    };
    step->AfterSpinAction = [&] {
        stopped = Time::Now();
        return Task<>();
    };
    record->AddStep(step);
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));
    battle->StartRecordPlayback();

    game.Until("the wheel's order to spin", [&] { return asked; });
    const auto wheel = battle->PageBattle()->BattleRouletteView();
    // From slice 1 past the slices it skips, the first one that shows the first item.
    wheel->SetToIndex(1);
    const int slices = static_cast<int>(wheel->Data().size());
    int looked = 1;
    for (int index = (1 + battle->AdditionalSpin) % slices; wheel->Data()[index]->InstanceRouletteItem != items[0];
         index = (index + 1) % slices) {
        ++looked;
    }
    ASSERT_GT(looked, 1);
    const double started = Time::Now();
    spin.Complete();
    game.WaitForPage("PageBattleDefeated");
    EXPECT_NEAR(stopped - started, 0.75 * looked, 2.5 / 60);
}

TEST_F(BattleControllerTest, TheWheelRisesIntoItsPlaceFromAHundredAndFiftyBelowIt) {
    const auto battle = ChoosePet(Against(106));
    const auto slide = battle->PageBattle()->GetNode()->GetComponentInChildren<BattleRouletteViewTransition>(true);
    ASSERT_TRUE(slide);
    bool shown = false;
    slide->TransitInEndedEvt.Add([&] { shown = true; });
    const float hidden = slide->GetNode()->AnchoredPosition().Y;

    const auto record = battle->StartCustomBattle();
    const auto step = MakeRef<BattleAction>(ActionType::RouletteAttack);
    step->RouletteItems = InstanceRouletteItemGroup::CreateAttackRouletteItemGroup(Rarity::Normal)->Items();
    step->AttackInstanceRouletteItem = step->RouletteItems.front();
    Completion<> spin;
    step->CustomSpinAction = [&] { return spin.Wait(); };
    record->AddStep(step);
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));
    battle->StartRecordPlayback();
    game.Until("the wheel shown", [&] { return shown; });

    EXPECT_FLOAT_EQ(hidden, -1250);
    EXPECT_FLOAT_EQ(slide->GetNode()->AnchoredPosition().Y, -1100);
    spin.Complete();
    game.WaitForPage("PageBattleDefeated");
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
        EXPECT_NEAR(rise, c.OpponentRise, 0.05f) << label;
        EXPECT_NEAR(depth, c.OpponentDepth, 0.05f) << label;
        EXPECT_EQ(opponent->LocalPosition(), opponentHome) << label;
        game.Tap("home");
        WaitForLobby();
    }
}

TEST_F(BattleControllerTest, AHealedBlowMovesTheHitPointBarOnceAfterTheHeal) {
    for (const bool isPlayer : {true, false}) {
        const auto battle = ChoosePet(Against(106));
        const auto record = battle->StartCustomBattle();
        const int most = (isPlayer ? record->BattlePetOpponent : record->BattlePetPlayer)->MaxHealth();
        const auto blow = MakeRef<BattleAction>(ActionType::DoNormalAttack);
        blow->IsPlayer = isPlayer;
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
        effect->DamageValue = effect->HealValue = effect->BuffCount = 10;
        record->AddStep(effect);
    }
    const auto evaded = MakeRef<BattleAction>(ActionType::DoNormalAttack);
    evaded->IsPlayer = true;
    evaded->HealValue = 10;
    record->AddStep(evaded);
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));

    const auto& sounds = World::Get<Audio>().History();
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
    record->AddStep(MakeRef<BattleAction>(ActionType::OpponentDead));
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));

    const Node& scene = *battle->GetNode()->Parent();
    battle->StartRecordPlayback();
    game.WaitForPage("PageBattleDefeated");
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
    const int lowest = std::ranges::min(DPet::All(), {}, &DPet::IPetId)->IPetId();
    ASSERT_NE(lowest, 106);
    EXPECT_EQ(battle->StartCustomBattle()->BattlePetOpponent->InstancePet()->TypeId(), lowest);
}

TEST_F(BattleControllerTest, TheTuningToolOpensOnTheOpponentFoughtAndSavesNothingBeforeASpeciesIsChosen) {
    const auto battle = ChoosePet(Against(106));
    const auto tuner = battle->GetNode()->Parent()->GetComponentInChildren<BattlePetTuner>(true);
    ASSERT_TRUE(tuner);
    const auto opponent = [&] { return battle->StartCustomBattle()->BattlePetOpponent->InstancePet()->TypeId(); };
    tuner->ShowGuide();
    EXPECT_EQ(opponent(), 106);
    tuner->SaveAndNext();
    EXPECT_EQ(opponent(), std::ranges::min(DPet::All(), {}, &DPet::IPetId)->IPetId());
}

TEST_F(BattleControllerTest, AChosenPetStepsOntoTheStageWithoutAnEmote) {
    const auto battle = ChoosePet(Against(106));
    const auto animator = battle->GetNode()->Parent()->Find("player")->GetComponentInChildren<SpriteAnimator>();
    battle->OnPetSelected(MakeRef<InstancePet>(103, 1, 1));
    EXPECT_NE(animator->CurrentState(), "Emote");
}

TEST_F(BattleControllerTest, ThePlayersPetOnThePageStrikesAndFlinchesWithTheOneOnTheStage) {
    const auto battle = ChoosePet(Against(106));
    const auto record = battle->StartCustomBattle();
    for (const bool isPlayer : {true, false}) {
        const auto blow = MakeRef<BattleAction>(ActionType::DoNormalAttack);
        blow->IsPlayer = isPlayer;
        blow->DamageValue = 10;
        record->AddStep(blow);
    }
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));

    const auto animator =
        battle->PageBattle()->PlayerPetViewUi()->BattlePetView()->GetNode()->GetComponentInChildren<SpriteAnimator>();
    ASSERT_TRUE(animator);
    std::vector<std::string> states;
    battle->StartRecordPlayback();
    game.Until("the defeat", [&] {
        if (states.empty() || states.back() != animator->CurrentState()) states.push_back(animator->CurrentState());
        const auto stack = game.PageStack();
        return std::ranges::find(stack, "PageBattleDefeated") != stack.end();
    });
    const auto seen = [&](const std::string& state) { return std::ranges::find(states, state) != states.end(); };
    EXPECT_TRUE(seen("Attack")) << Join(states, ", ");
    EXPECT_TRUE(seen("GetHit")) << Join(states, ", ");
    EXPECT_LT(std::ranges::find(states, "Attack"), std::ranges::find(states, "GetHit")) << Join(states, ", ");
}

TEST_F(BattleControllerTest, AutoSwitchedOnWhileAWheelWaitsSpinsOnlyTheWheelsAfterIt) {
    const auto battle = ChoosePet(Against(106));
    battle->SetAuto(false);
    const auto record = battle->StartCustomBattle();
    const RouletteItemList wheel = InstanceRouletteItemGroup::CreateAttackRouletteItemGroup(Rarity::Normal)->Items();
    const auto addWheel = [&] {
        const auto step = MakeRef<BattleAction>(ActionType::RouletteAttack);
        step->RouletteItems = wheel;
        step->AttackInstanceRouletteItem = wheel.front();
        record->AddStep(step);
        return step;
    };
    addWheel();
    bool secondWheel = false;
    addWheel()->PreAction = [&] {
        secondWheel = true;
        return Task<>();
    };
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));
    battle->StartRecordPlayback();

    game.Until("the first wheel's button", [&] { return game.FindButton("attack") != nullptr; });
    battle->SetAuto(true);
    game.Seconds(5);
    EXPECT_FALSE(secondWheel) << "the wheel that was waiting still waits for its tap";
    game.Tap("attack");
    game.WaitForPage("PageBattleDefeated");
    EXPECT_TRUE(secondWheel);
}

TEST_F(BattleControllerTest, TheAimGoesOverTheOpponentOnlyOnceTheCatchControlsHaveBeenUpAWhile) {
    const auto battle = ChoosePet(Against(106));
    ServerCombatManager::AddPreCatchAction(battle->StartCustomBattle(), false);
    const Ref<Node> aim = battle->PageBattle()->GetNode()->Find("targeting");
    const Vec3 unplaced = aim->WorldPosition();
    battle->StartRecordPlayback();

    int frame = 0, shown = -1;
    game.Until("the aim to move", [&] {
        if (shown < 0 && game.FindButton("catch")) shown = frame;
        ++frame;
        return aim->WorldPosition() != unplaced;
    });
    ASSERT_GE(shown, 0) << "the aim moved before the controls were up";
    EXPECT_GE(frame - shown, 15) << "250 ms at 60 frames a second";
}

TEST_F(BattleControllerTest, TheDeveloperTurnsTheIdleWheelOneSliceOnAndReadsItsSlice) {
    const auto battle = ChoosePet(Against(106));
    const auto record = battle->StartCustomBattle();
    const RouletteItemList items = InstanceRouletteItemGroup::CreateAttackRouletteItemGroup(Rarity::Normal)->Items();
    const auto step = MakeRef<BattleAction>(ActionType::RouletteAttack);
    step->RouletteItems = items;
    step->AttackInstanceRouletteItem = items.front();
    bool asked = false;
    const Completion<> never;
    step->CustomSpinAction = [&] {
        asked = true;
        return never.Wait();
    };
    record->AddStep(step);
    battle->StartRecordPlayback();
    game.Until("the wheel's order to spin", [&] { return asked; });
    game.Seconds(1);

    const auto wheel = battle->PageBattle()->BattleRouletteView();
    ASSERT_TRUE(wheel->UseSpinSpeed) << "the wheel idles while it waits";
    battle->SpinDuration = 0.5f;
    for (const int start : {5, 31}) {
        const float from = wheel->SetToIndex(start);
        battle->RollToNext();
        EXPECT_FALSE(wheel->UseSpinSpeed);
        game.Seconds(0.25f);
        EXPECT_LT(wheel->GetNode()->Rotation() - from, 11.25f - 0.01f) << start << ": still on its way";
        game.Seconds(0.25f + 2.0f / 60);
        const float stopped = wheel->GetNode()->Rotation();
        EXPECT_NEAR(stopped - from, 11.25f, 0.01f) << start << ": one slice ahead, to its middle";
        game.Seconds(1);
        EXPECT_EQ(wheel->GetNode()->Rotation(), stopped) << start << ": the idle spin stays off";

        game.ForgetLog();
        battle->CurrentIndex();
        const std::string expected = Format("CurrentIndex: {0}", (start + 1) % 32);
        EXPECT_TRUE(std::ranges::any_of(game.Log().OtherLines(), [&](const std::string& line) {
            return line.find(expected) != std::string::npos;
        })) << Join(game.Log().OtherLines(), "\n");
    }
}

TEST_F(BattleControllerTest, TheRoundTextCountsOutOfTheMostTurnsAndEmptiesForTheCatch) {
    const auto battle = ChoosePet(Against(106));
    const auto record = battle->StartCustomBattle();
    const auto turn = MakeRef<BattleAction>(ActionType::PhaseTurn);
    turn->Turn = 7;
    std::string duringTurn;
    const auto round = battle->PageBattle()->GetNode()->Find("round")->GetComponentInChildren<Text>(true);
    turn->PostAction = [&] {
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
    game.ForgetLog();
    game.Tap("catch");
    game.WaitForText("could not be thrown");
    DropRequests(false);
    game.TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(game.Log().OtherLines(), [](const std::string& line) {
        return line.find("Pity Chance") != std::string::npos;
    })) << "the chance is read again after an unanswered throw too";

    battle->SetFakeCatch(true, false, 1, static_cast<int>(Rarity::Mystic3));
    game.Tap("Throw Again");
    game.Tap("catch");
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
    const Vec3 angles = ball->EulerAngles();
    const auto& sounds = World::Get<Audio>().History();
    const auto isShaking = [&] { return !sounds.empty() && sounds.back() == "sfx_ball_shake"; };
    const auto axes = [](Vec3 v) { return std::array{v.X, v.Y, v.Z}; };
    std::optional<Vec3> landed;
    std::array<float, 3> moved{}, rocked{};
    float lifted = 0;
    game.Tap("catch");
    game.Until("the retry page", [&] {
        if (!landed && isShaking()) {
            landed = ball->LocalPosition();
            lifted = shadow->Alpha();
        }
        for (size_t axis = 0; axis < 3 && landed; ++axis) {
            const float away = axes(ball->LocalPosition() - *landed)[axis];
            const float turned = axes(ball->EulerAngles() - angles)[axis];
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
    EXPECT_EQ(opponent->Scale(), Vec3::All(4));
    game.Tap("home");
    WaitForLobby();
}

TEST_F(BattleControllerTest, AFailedTrialClaimCanBeMadeAgain) {
    const auto trial = MakeRef<InstanceMonsterTrial>(DTrialMission::All().front()->IMonsterId());
    ASSERT_LT(trial->CompletedTrialCount(), trial->TrialCount());
    const int completedBefore = trial->CompletedTrialCount();
    ChoosePet(MakeRef<SBattle>(trial))->SetAuto(true);

    DropRequests(true);
    game.Tap("startBattle");
    game.WaitForPage("PageBattleTrialSuccess");
    game.Tap("next");
    game.WaitForText("could not be claimed");
    DropRequests(false);
    game.TakeErrors();

    game.Tap("Retry");
    game.Tap("continue");
    WaitForLobby();
    EXPECT_GT(trial->CompletedTrialCount(), completedBefore);
}

}  // namespace

}  // namespace Zorvala
