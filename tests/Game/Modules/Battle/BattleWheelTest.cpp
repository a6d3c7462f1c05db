/*
 * Drives the battle page's wheel with records written by hand instead of simulated ones. A test
 * chooses a pet, adds wheel steps to a custom battle, closes with PlayerDead and starts the
 * playback, so reaching PageBattleDefeated proves that the steps before it finished. Hooks on a
 * step hold it at the point of spinning until the test completes a Completion, and note the time
 * and rotation once it stops. In between, the test sets the wheel to a known slice, which makes
 * angles and durations predictable.
 */
#include "Base/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/Modules/Battle/BattleFixture.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Roulette/BattleRouletteView.h"
#include "Game/Modules/Battle/Roulette/BattleRouletteViewTransition.h"

namespace Zorvala {

namespace {

using BattleWheelTest = BattleFixture;

TEST_F(BattleWheelTest, AWheelWithoutItsResultDoesNotHoldThePlaybackUp) {
    const auto battle = ChoosePet(Against(106));
    // Auto lets the wheels run without a tap, so that only a wheel that hangs could keep the last
    // page away.
    battle->SetAuto(true);
    const auto record = battle->StartCustomBattle();
    const RouletteItemList wheel = InstanceRouletteItemGroup::CreateAttackRouletteItemGroup(Rarity::Normal)->Items();
    // An object of its own that is not among the wheel's items, whatever its id.
    const auto stranger = MakeRef<InstanceRouletteItem>(10030, 1);

    using Case = std::pair<RouletteItemList, Ref<InstanceRouletteItem>>;
    // The three cases are a result that is not on the wheel, no result at all, and a wheel without
    // items.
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

TEST_F(BattleWheelTest, AWheelTurnsSliceBySliceToTheFirstSliceOfItsResultPastTheOnesItSkips) {
    const auto battle = ChoosePet(Against(106));
    battle->SetAuto(false);
    const auto record = battle->StartCustomBattle();
    const int itemIds[] = {10030, 20030, 30030, 10060, 10100};

    // The search begins AdditionalSpin slices past Start and goes on, wrapping after slice 31,
    // until a slice shows the result. Slice k shows item k % Items. With 3 items from 29: 29 + 3
    // wraps to 0, then 1, then 2 shows item 2, so Count is 3 and Turned is 3 + 3 - 1 = 5. The time
    // is SpinDuration for each slice looked at, not for each slice turned.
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
    // Sized once, before the hooks are made, because they refer to its elements until the playback
    // ends.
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
        // The index is captured by value, since the hook runs long after this loop has moved on.
        // The wheel stays unspun until the test completes Spin.
        step->CustomSpinAction = [&, i] {
            seen[i].Asked = true;
            return seen[i].Spin.Wait();
        };
        // Time and angle are taken right at the stop, before the next step can move the wheel.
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
        // The slices are copied now because the next step fills the same view with other items.
        for (const auto& slice : wheel->Data()) seen[i].Slices.push_back(slice->InstanceRouletteItem);
        // Duration and extra slices belong to the controller and are shared by the cases, so they
        // are set while this wheel is held, before Complete lets it spin.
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
        // 32 slices make 11.25 degrees each. The angle keeps growing past the last slice, so from
        // 30 on by 3 is still +33.75.
        EXPECT_NEAR(seen[i].To - seen[i].From, c.Turned * 11.25f, 0.01f) << i;
        // The allowance is two and a half frames at 60 a second.
        EXPECT_NEAR(seen[i].Stopped - seen[i].Started, c.SpinDuration * c.Count, 2.5 / 60) << i;
    }
}

// SpinDuration and AdditionalSpin are left as the battle sets them, so this checks the values that
// play uses. The expected count is found by walking the slices as the spin does.
TEST_F(BattleWheelTest, TheBattlesWheelTurnsThreeQuartersOfASecondForEachSliceItLooksAt) {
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
    // The walk ends because slice 0 shows the first item, even if no earlier slice does.
    for (int index = (1 + battle->AdditionalSpin) % slices; wheel->Data()[index]->InstanceRouletteItem != items[0];
         index = (index + 1) % slices) {
        ++looked;
    }
    // With one slice looked at, a time for each slice and a time for the whole spin would be the
    // same.
    ASSERT_GT(looked, 1);
    const double started = Time::Now();
    spin.Complete();
    game.WaitForPage("PageBattleDefeated");
    EXPECT_NEAR(stopped - started, 0.75 * looked, 2.5 / 60);
}

TEST_F(BattleWheelTest, TheWheelRisesIntoItsPlaceFromAHundredAndFiftyBelowIt) {
    const auto battle = ChoosePet(Against(106));
    const auto slide = battle->PageBattle()->GetNode()->GetComponentInChildren<BattleRouletteViewTransition>(true);
    ASSERT_TRUE(slide);
    bool shown = false;
    slide->TransitInEndedEvt.Add([&] { shown = true; });
    // Read before the playback starts, while the wheel is still out of view.
    const float hidden = slide->GetNode()->AnchoredPosition().Y;

    const auto record = battle->StartCustomBattle();
    const auto step = MakeRef<BattleAction>(ActionType::RouletteAttack);
    step->RouletteItems = InstanceRouletteItemGroup::CreateAttackRouletteItemGroup(Rarity::Normal)->Items();
    step->AttackInstanceRouletteItem = step->RouletteItems.front();
    Completion<> spin;
    // Holding the spin keeps the wheel in place while its position is read.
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

TEST_F(BattleWheelTest, AutoSwitchedOnWhileAWheelWaitsSpinsOnlyTheWheelsAfterIt) {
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
    // The step can still get its hook after being added, since the record holds the same object
    // and the playback has not begun.
    addWheel()->PreAction = [&] {
        secondWheel = true;
        return Task<>();
    };
    record->AddStep(MakeRef<BattleAction>(ActionType::PlayerDead));
    battle->StartRecordPlayback();

    game.Until("the first wheel's button", [&] { return game.FindButton("attack") != nullptr; });
    // Auto is looked at when a wheel begins to wait, so switching it on now does not release this
    // one. The second wheel then needs no tap, and the single tap below is enough to reach the
    // last page.
    battle->SetAuto(true);
    game.Seconds(5);
    EXPECT_FALSE(secondWheel) << "the wheel that was waiting still waits for its tap";
    game.Tap("attack");
    game.WaitForPage("PageBattleDefeated");
    EXPECT_TRUE(secondWheel);
}

TEST_F(BattleWheelTest, TheDeveloperTurnsTheIdleWheelOneSliceOnAndReadsItsSlice) {
    const auto battle = ChoosePet(Against(106));
    const auto record = battle->StartCustomBattle();
    const RouletteItemList items = InstanceRouletteItemGroup::CreateAttackRouletteItemGroup(Rarity::Normal)->Items();
    const auto step = MakeRef<BattleAction>(ActionType::RouletteAttack);
    step->RouletteItems = items;
    step->AttackInstanceRouletteItem = items.front();
    bool asked = false;
    // Never completed, so the playback stays at this wheel and the record needs no closing step.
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
    // 31 is the last slice, so one step on must read as index 0: (31 + 1) % 32.
    for (const int start : {5, 31}) {
        const float from = wheel->SetToIndex(start);
        battle->RollToNext();
        EXPECT_FALSE(wheel->UseSpinSpeed);
        // Half of the 0.5 seconds, when the wheel must not have arrived yet. The second wait adds
        // two frames of slack.
        game.Seconds(0.25f);
        EXPECT_LT(wheel->GetNode()->Rotation() - from, 11.25f - 0.01f) << start << ": still on its way";
        game.Seconds(0.25f + 2.0f / 60);
        const float stopped = wheel->GetNode()->Rotation();
        EXPECT_NEAR(stopped - from, 11.25f, 0.01f) << start << ": one slice ahead, to its middle";
        game.Seconds(1);
        EXPECT_EQ(wheel->GetNode()->Rotation(), stopped) << start << ": the idle spin stays off";

        // Clears the line of the round before, so the match can only come from the call below.
        game.ForgetLog();
        battle->CurrentIndex();
        const std::string expected = Format("CurrentIndex: {0}", (start + 1) % 32);
        EXPECT_TRUE(std::ranges::any_of(game.Log().OtherLines(), [&](const std::string& line) {
            return line.find(expected) != std::string::npos;
        })) << Join(game.Log().OtherLines(), "\n");
    }
}

}  // namespace

}  // namespace Zorvala
