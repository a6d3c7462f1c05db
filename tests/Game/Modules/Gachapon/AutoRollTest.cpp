#include "Engine/Particles/ParticleEmitter.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using AutoRollTest = GameTest;

TEST_F(AutoRollTest, TheSwitchLeavesTheChargeToTheNextRollWhileSettingTheModeStartsIt) {
    const Ref<GachaponController> machine = GachaponController::Instance();
    const Ref<ParticleEmitter> charge =
        MainApp::Instance().MainMenuView()->GetNode()->Find("charge")->GetComponent<ParticleEmitter>();
    ASSERT_FALSE(machine->IsAutoRoll());

    machine->ToggleAuto();
    game.Seconds(2);
    EXPECT_TRUE(machine->IsAutoRoll());
    EXPECT_FALSE(charge->IsPlaying());
    EXPECT_FALSE(machine->IsBusy()) << "the switch starts no roll";
    EXPECT_FALSE(game.IsOpen("PageAutoRollBlocker"));

    machine->ToggleAuto();
    machine->SetAutoRoll(true, false);
    EXPECT_TRUE(charge->IsPlaying());
    machine->ToggleAuto();
    game.Seconds(3);
    EXPECT_FALSE(machine->IsAutoRoll());
    EXPECT_FALSE(charge->IsPlaying()) << "switched off, the charge stops";
}

}  // namespace
}  // namespace Zorvala
