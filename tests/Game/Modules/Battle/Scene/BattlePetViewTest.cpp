/*
 * Puts one pet's battle view through scaling, defeat, a hit, status effects and poison, and reads
 * the outcome back from its sprite's material and from its child nodes. The fixture builds the
 * view under the main canvas with a fighter already set, so a further SetPet inside a test is the
 * next fighter taking over a used view. Effects that play over time get simulated seconds before
 * the material is read.
 */
#include "Engine/Animation/SpriteAnimator.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Image.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstancePet.h"
#include "Game/Modules/Battle/Rules/BattlePet.h"
#include "Game/Modules/Battle/Scene/BattlePetVfx.h"
#include "Game/Modules/Battle/Scene/BattlePetView.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

class BattlePetViewTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _view = Instantiate<BattlePetView>("Widget/BattlePetView", MainCanvas()->GetNode());
        _view->SetPet(Fighter(101));
    }
    void TearDown() override {
        // The view's reference is let go before the base class takes the game down, so the fixture
        // does not hold it beyond that point.
        _view = nullptr;
        GameTest::TearDown();
    }

    static Ref<BattlePet> Fighter(int petId) { return MakeRef<BattlePet>(MakeRef<InstancePet>(petId, 1, 1), 0); }
    const Material& Look() const { return _view->SpriteRenderer()->Material(); }
    bool IsHeld() const {
        return _view->GetNode()->Find("body")->GetComponent<SpriteAnimator>()->CurrentState() == "Catch";
    }
    bool IsShown(const char* effect) const { return _view->GetNode()->Find(effect)->IsActive(); }

    Ref<BattlePetView> _view;
};

TEST_F(BattlePetViewTest, AFighterStandsHigherAsItGrows) {
    const Ref<Node> holder = _view->GetNode()->Find("holder");
    // Going from scale 1 to 2 lifts the holder by 0.2, from -0.05 to 0.15, while the top bound
    // stays at 3 and the centre at 1.5, just as they were passed in.
    for (const auto& [scale, height] : {std::pair{1.f, -0.05f}, {2.f, 0.15f}}) {
        _view->SetScaleAndBound(scale, 3, 1.5f, 0.1f);
        EXPECT_NEAR(holder->LocalPosition().Y, height, 1e-6f) << scale;
        EXPECT_EQ(holder->Scale(), Vec3::All(scale));
        EXPECT_FLOAT_EQ(_view->TopBound()->LocalPosition().Y, 3);
        EXPECT_FLOAT_EQ(_view->Center()->LocalPosition().Y, 1.5f);
    }
}

TEST_F(BattlePetViewTest, TheDefeatedLookLastsUntilTheNextFighter) {
    _view->SetCatch(false);
    game.Seconds(1.2f);
    EXPECT_FALSE(IsHeld()) << "The look starts whatever the pose";
    EXPECT_FLOAT_EQ(Look().GreyscaleBlend, 1);
    EXPECT_FLOAT_EQ(Look().HologramBlend, 0.3f);
    EXPECT_FLOAT_EQ(Look().FlickerAlpha, 0);

    // The pixelation begins right before the change of fighter. The wait that follows gives an
    // effect left running the time to write to the material again, which the checks below would
    // notice.
    _view->PixelateOut(1);
    _view->SetPet(Fighter(103));
    game.Seconds(1.2f);
    EXPECT_FLOAT_EQ(Look().GreyscaleBlend, 0);
    EXPECT_FLOAT_EQ(Look().GlitchSize, 0) << "The glitch runs without end until it is reset";
    EXPECT_FLOAT_EQ(Look().FlickerAlpha, 1);
    EXPECT_FLOAT_EQ(Look().PixelateSize, Material::kUnpixelated);
}

TEST_F(BattlePetViewTest, AHitShakesTheFighterAndLeavesItsLookAlone) {
    _view->DoGetHit();
    // Ten steps of 0.02 seconds look at the first 0.2 seconds of the hit, so a brief flash of the
    // overlay is caught as well as one that stays.
    for (int frame = 0; frame < 10; ++frame) {
        game.Seconds(0.02f);
        EXPECT_FLOAT_EQ(Look().OverlayBlend, 0) << frame;
    }
}

TEST_F(BattlePetViewTest, StatusEffectsComeAndGoByTheirType) {
    _view->ShowStatusVfx(StatusEffectType::Frozen);
    _view->ShowStatusVfx(StatusEffectType::Poison);
    // None has to pass without bringing up an effect; the sleep node stands for those that were
    // not asked for.
    _view->ShowStatusVfx(StatusEffectType::None);
    _view->SetFrozen();
    EXPECT_TRUE(IsShown("frozen") && IsShown("poison") && !IsShown("sleep"));
    EXPECT_TRUE(IsHeld());
    EXPECT_FLOAT_EQ(Look().Glow, 10);

    _view->HideStatusVfx(StatusEffectType::Poison);
    // The held pose and the glow go with SetFrozen and UnsetFrozen, while the frozen node goes
    // with the status calls. That is why the node is still shown after this line and leaves only
    // with ClearAllStatusVfx.
    _view->UnsetFrozen();
    EXPECT_TRUE(IsShown("frozen") && !IsShown("poison"));
    EXPECT_FALSE(IsHeld());
    EXPECT_FLOAT_EQ(Look().Glow, 0);

    _view->ClearAllStatusVfx();
    EXPECT_FALSE(IsShown("frozen"));
}

TEST_F(BattlePetViewTest, PoisonWashesTheFighterUntilItIsCuredOrReset) {
    const Color plain = _view->SpriteRenderer()->Color();
    _view->SetPoison();
    EXPECT_FLOAT_EQ(_view->Overlay, 0.8f);
    EXPECT_NE(_view->SpriteRenderer()->Color(), plain);
    _view->UnsetPoison();
    EXPECT_FLOAT_EQ(_view->Overlay, 0);
    EXPECT_EQ(_view->SpriteRenderer()->Color(), plain);

    // The poison is left on this time, so SetPet itself has to take the wash off.
    _view->SetPoison();
    _view->SetPet(Fighter(103));
    EXPECT_FLOAT_EQ(_view->Overlay, 0);
}

TEST_F(BattlePetViewTest, ANewFighterLeavesTheShadowAsTheSceneHasIt) {
    _view->ShadowProjector()->SetActive(false);
    _view->SetPet(Fighter(103));
    EXPECT_FALSE(_view->ShadowProjector()->IsActive());
}

}  // namespace

}  // namespace Zorvala
