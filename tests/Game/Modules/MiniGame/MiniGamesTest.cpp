#include "Game/Modules/MiniGame/MiniGameTest.h"

// The intro and the other games: the steal, the wheel, the cards, discovery and the pet frenzy.
namespace Zorvala::MiniGameTesting {
namespace {

TEST_F(MiniGameTest, TheWhiteCoverGoesUpWithinTheIntrosWipeAndComesDownOnce) {
    // The intro calls the wipe back once more itself; the cover is counted, so it must still come down.
    PlayMiniGameAttack(true);
    game.Until("the intro", [] { return PageManager::Find<PageMiniGameIntro>() != nullptr; });
    const Ref<BlockerView> cover = MainCanvas()->UiWhiteBlockerView;
    EXPECT_FALSE(cover->IsShown());
    PageManager::Find<PageMiniGameIntro>()->Data().ScreenWipedOutCallback();
    EXPECT_TRUE(cover->IsShown()) << "up within the wipe's own call, before a frame passes";

    game.WaitForPage("PageMiniGameAttack");
    game.Until("the intro to go", [] { return !PageManager::Find<PageMiniGameIntro>(); });
    game.Settle();
    EXPECT_FALSE(cover->IsShown());
}

TEST_F(MiniGameTest, TheIntrosCapsuleIsGoneOnceItHasOpened) {
    PlayMiniGameAttack(true);
    game.Until("the intro", [] { return PageManager::Find<PageMiniGameIntro>() != nullptr; });
    const Ref<Image> capsule =
        PageManager::Find<PageMiniGameIntro>()->GetNode()->GetComponentInChildren<UiSpriteSequenceAnimation>()->Image;
    bool hidden = false;
    game.Until("the intro to go", [&] {
        const bool there = PageManager::Find<PageMiniGameIntro>() != nullptr;
        hidden = hidden || (there && !capsule->IsEnabled());
        return !there;
    });
    EXPECT_TRUE(hidden);
}

TEST_F(MiniGameTest, TheMadeUpGamesCarryRewardRecordsOnlyForTheWheelAndTheCards) {
    for (const auto& [made, withRecords] :
         {std::pair{FakeSpin(), true}, {FakeMatch(), true}, {FakePetFrenzy(), false}}) {
        SCOPED_TRACE(made->SMiniGame().MiniGameId);
        for (const SGachaItem& item : made->SMiniGame().Resources)
            EXPECT_EQ(item.RewardDisplay.has_value(), withRecords);
    }

    TestMiniGameDiscoveryPage();
    const auto discovery = game.WaitForPage<PageMiniGameDiscovery>();
    EXPECT_FALSE(discovery->Data().Data->FakeMiniGame());
    EXPECT_EQ(discovery->Data().Data->SMiniGame().Monsters, std::vector{1001});
}

TEST_F(MiniGameTest, AStealShowsItsBaseAndTheRunningTotalOfItsPulls) {
    Open(FakeSteal());
    game.WaitForText("500 gold");
    EXPECT_TRUE(game.Sees("4/4")) << "one stop for each pull the server made, however large the base";
    EXPECT_FALSE(game.Sees("x2000"));
    game.Tap("PULL");
    game.WaitForText("x2000");
    game.Tap("PULL");
    game.WaitForText("x7000");
    EXPECT_TRUE(game.Sees("2/4"));
}

TEST_F(MiniGameTest, AStealOfNothingButBombsEnds) {
    const auto steal = FakeSteal();
    steal->SMiniGame().StealGolds = {0, 0};
    ExpectItCloses(Open(steal, true));
}

TEST_F(MiniGameTest, AWheelSpinsOnlyForPrizesThatStandOnItsSlices) {
    const auto spin = FakeSpin();
    // The prize that stands on no slice comes first: the one spin still shows the prize that it landed on.
    spin->SMiniGame().Resources = {{.Resource = "1:1:777"}, spin->SMiniGame().Resources.front()};
    const PageHandle page = Open(spin, true);
    game.WaitForPage("PageMiniGameSpinWheel");
    EXPECT_TRUE(game.Sees("1/1"));

    std::vector<int> shownPets;
    bool strayShown = false;
    Ref<PageCollectPet> shown;
    game.Until("the game to close", [&] {
        if (const auto prize = PageManager::Find<PageCollectPet>(); prize && prize != shown) {
            shown = prize;
            shownPets.push_back(prize->Data().Pet->PetId());
        }
        strayShown |= game.IsOpen("PageCollectResource") || game.Sees("777");
        return page->IsPageRemoved();
    });
    EXPECT_EQ(shownPets, std::vector{104});
    EXPECT_FALSE(strayShown);
}

// Each prize's picture rides on its own sector, in the middle of the slice, as far out as the slice put it.

TEST_F(MiniGameTest, EachPrizeStandsOnItsSectorInTheMiddleOfItsSlice) {
    Open(FakeSpin(), false);
    const auto page = game.WaitForPage<PageMiniGameSpinWheel>();
    const auto wheel = page->GetNode()->Find("prizes")->GetComponent<MiniGameSpinWheelView>();
    ASSERT_FALSE(wheel->Models().empty());
    const Vec3 middle = wheel->GetNode()->WorldPosition();
    for (const auto& model : wheel->Models()) {
        const Ref<Node> icon = wheel->GetComp(model)->IconView->GetNode();
        EXPECT_EQ(icon->Parent(), wheel->GetPieView(model)->GetNode().Get());
        const Vec3 away = wheel->GetNode()->InverseTransformPoint(icon->WorldPosition()) -
                          wheel->GetNode()->InverseTransformPoint(middle);
        const float angle = std::atan2(away.X, away.Y) / kDegreesToRadians;
        EXPECT_NEAR(std::remainder(angle - (model->Start + model->Degree / 2), 360.f), 0, 0.5f) << model->Start;
        EXPECT_NEAR(std::hypot(away.X, away.Y), 208, 0.5f);
    }
}

TEST_F(MiniGameTest, TheWheelTakesNoSpinBeforeItIsFilledAndItsNailSlidesAcrossEachGap) {
    Open(FakeSpin());
    bool spinnableEarly = false;
    game.Until("the wheel", [&] {
        const auto wheel = PageManager::Find<PageMiniGameSpinWheel>();
        if (wheel && !game.Sees("3/3"))
            spinnableEarly |= wheel->GetNode()->Find("spin")->GetComponent<ZorvalaButton>()->Button()->Interactable();
        return wheel && game.Sees("3/3");
    });
    EXPECT_FALSE(spinnableEarly);
    const auto wheel = PageManager::Find<PageMiniGameSpinWheel>()->GetNode();
    EXPECT_TRUE(wheel->Find("spin")->GetComponent<ZorvalaButton>()->Button()->Interactable());

    // The layout's stroke is x 40, y 120: on a nail the nail stands at 40, and within a gap it moves towards -40.
    const auto pin = wheel->Find("pinWorks")->GetComponent<PinPhysicController>();
    pin->NumSlices = 18;
    for (const auto& [angle, x] : {std::pair{0.f, 40.f}, {5.f, 20.f}, {15.f, -20.f}, {-5.f, -20.f}, {-365.f, -20.f}}) {
        wheel->Find("prizes")->SetRotation(angle);
        game.Frames(1);
        EXPECT_NEAR(wheel->Find("knocker")->LocalPosition().X, x, 0.01f) << angle;
    }
}

TEST_F(MiniGameTest, ACardPrizeThatNoGroupHoldsIsStillShown) {
    const auto match = FakeMatch();
    match->SMiniGame().Resources = {{.Resource = "1:1:777"}};
    const PageHandle page = Open(match, true);
    game.WaitForPage("PageCollectResource");
    EXPECT_TRUE(game.Sees("777"));
    ExpectItCloses(page);
}

TEST_F(MiniGameTest, NoCardIsDrawnOrTurnedWhileOneIsTurning) {
    Open(FakeMatch());
    Ref<PageMiniGameMatchThree> match;
    game.Until("the board", [&] { return (match = PageManager::Find<PageMiniGameMatchThree>()) != nullptr; });
    const auto cards = match->GetNode()->GetComponentsInChildren<FlipResourceIconView>(true);
    game.Until("a card to turn", [&] {
        cards.front()->Button->ClickAsync();
        return cards.front()->Clicked;
    });

    // The script has no draw to give, so a card drawn during the turn would throw.
    ScriptedRandom::Install();
    EXPECT_NO_THROW(match->RandomClick());
    cards.back()->Button->ClickAsync();
    const auto random = std::make_shared<ListRandom>();
    World::Provide<ListRandom>(random);
    World::Provide<Random>(random);
    EXPECT_EQ(std::ranges::count_if(cards, [](const auto& card) { return card->Clicked; }), 1);
}

TEST_F(MiniGameTest, AMatchTakesTapsAsItComesInAndShowsItsPrizeOnTheThirdMatchingCard) {
    const PageHandle page = Open(FakeMatch(), true);
    Ref<PageMiniGameMatchThree> match;
    game.Until("the board", [&] { return (match = PageManager::Find<PageMiniGameMatchThree>()) != nullptr; });
    const auto cards = match->GetNode()->GetComponentsInChildren<FlipResourceIconView>(true);
    game.Until("a card to turn", [&] {
        cards.back()->Button->ClickAsync();
        return cards.back()->Clicked || page->HasTransitedIn();
    });
    EXPECT_TRUE(cards.back()->Clicked && !page->HasTransitedIn()) << "a card turns while the board is still coming in";

    // Auto play turns the rest; the prize follows the card that completes the match at once.
    int turned = 0, framesSinceTurn = 0;
    game.Until("the prize", [&] {
        const auto now = std::ranges::count_if(cards, [](const auto& card) { return card->Clicked; });
        framesSinceTurn = now > turned ? 0 : framesSinceTurn + 1;
        turned = static_cast<int>(now);
        return PageManager::Find<PageCollectPet>() != nullptr;
    });
    EXPECT_GE(turned, 3);
    EXPECT_LE(framesSinceTurn, 3);
    ExpectItCloses(page);
}

TEST_F(MiniGameTest, AGameWithNothingToShowCloses) {
    constexpr int kDiscoveryId = 7001, kSpinId = 4001, kMatchId = 5001;
    for (const int id : {kDiscoveryId, kSpinId, kMatchId}) {
        ExpectItCloses(Open(MakeRef<InstanceMiniGame>(SMiniGame{.MiniGameId = id})));
    }
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

TEST_F(MiniGameTest, APrizePetIsNewOnlyWhenItsSpeciesWasNotHeldBeforeTheRollThatGrantedIt) {
    // The roll's snapshot brings the prize before the wheel turns, so by then it is held either way. This account's
    // first wheel gives this pet, which is taken away so that the first prize is new and the second is not.
    static constexpr int kFirstPrize = 802;
    game.Server().Edit(game.PlayerUid(), [](Backend::Play& play) { play.Me.Pets.erase(kFirstPrize); });
    PetInventory::Instance().RemoveResource(PetInventory::Instance().GetPet(kFirstPrize));

    std::vector<bool> shownAsNew;
    for (int round = 0; round < 2; ++round) {
        const bool heldBefore = PetInventory::Instance().GetPet(kFirstPrize)->Owned();
        game.Server().Edit(game.PlayerUid(),
                           [](Backend::Play& play) { Backend::Staging::ForceMiniGame(play, MiniGameType::Spin); });
        game.Tap("roll");
        game.WaitForPage("PageMiniGameSpinWheel");
        game.Tap("SPIN");
        const auto prize = game.WaitForPage<PageCollectPet>();
        const int petId = prize->Data().Pet->PetId();
        EXPECT_TRUE(round > 0 || (petId == kFirstPrize && !heldBefore));
        shownAsNew.push_back(prize->Data().IsNew);
        game.Until("the lobby to be back", [&] {
            if (game.FindButton("collect")) game.Tap("collect");
            game.Seconds(0.5f);
            return game.PageStack().size() == 1 && !GachaponController::Instance()->IsBusy();
        });
    }
    EXPECT_THAT(shownAsNew, testing::ElementsAre(true, false));
}

// A ball still waiting to be thrown counts its taps too: automatic play taps any ball of the game.

TEST_F(MiniGameTest, ABallIsCaughtAtTheTapAfterItsLastChainThrownOrNot) {
    const auto frenzy = FakePetFrenzy();
    constexpr int kLegendaryGroup = 5005;
    frenzy->SMiniGame().Resources.assign(2, {.Resource = "2:505:1", .BoxId = kLegendaryGroup});
    Open(frenzy);
    const auto page = game.WaitForPage<PageMiniGamePetFrenzy>();
    game.Tap("START");
    game.Until("the balls", [&] { return bool(page->GetNode()->GetComponentInChildren<PetFrenzyIconView>()); });
    const auto balls = page->GetNode()->GetComponentsInChildren<PetFrenzyIconView>();

    ASSERT_EQ(balls.size(), 2);
    ASSERT_FALSE(balls[1]->InPlay) << "the second ball is still to be thrown";
    for (int tap = 1; tap <= 4; ++tap) {
        for (const auto& ball : balls) page->IconClicked(ball);
        for (const auto& ball : balls) EXPECT_EQ(ball->Clicked, tap == 4);
    }
    page->IconClicked(balls[0]);
    EXPECT_EQ(balls[0]->CurrentClicked, 3) << "a caught ball takes no more taps";
}

// Playing itself, a game draws a whole number below 1000 in each physics step, and taps on the highest few; the
// share drawn for everything else would have tapped in every step, had the draw been a chance.

TEST_F(MiniGameTest, APetFrenzyThatPlaysItselfTapsABallOnTheDraws998And999) {
    for (const auto& [draw, taps] : {std::pair(997, false), std::pair(998, true), std::pair(999, true)}) {
        SCOPED_TRACE(draw);
        const PageHandle page = Open(FakePetFrenzy(), true);
        const auto frenzy = game.WaitForPage<PageMiniGamePetFrenzy>();
        SteadyRandom::Install(draw, 0.001f);
        const auto tapped = [&] {
            return std::ranges::any_of(frenzy->GetNode()->GetComponentsInChildren<PetFrenzyIconView>(true),
                                       [](const auto& ball) { return ball->Clicked || ball->CurrentClicked > 0; });
        };
        const auto thrown = [&] {
            return std::ranges::any_of(frenzy->GetNode()->GetComponentsInChildren<PetFrenzyIconView>(true),
                                       [](const auto& ball) { return ball->InPlay || ball->Clicked; });
        };
        game.Until("the first ball", thrown);
        game.Frames(10);
        EXPECT_EQ(tapped(), taps);
        World::Provide<Random>(std::make_shared<Random>(1));
        ExpectItCloses(page);
    }
}

// Balls enter 1200 above the middle of the field: in a field of less than 2400 that is above its top edge, so the
// first step puts them back on it.

TEST_F(MiniGameTest, AFrenzysBallEnters1200AboveTheMiddleOfItsField) {
    constexpr float kRadius = 100, kTop = 1200;
    for (const float height : {1920.f, 3000.f}) {
        SCOPED_TRACE(height);
        const PageHandle page = Open(FakePetFrenzy());
        const auto frenzy = game.WaitForPage<PageMiniGamePetFrenzy>();
        const Ref<Node> field = frenzy->GetNode()->Find("field");
        field->SetSize({field->Size().X, height});
        // Straight up, from the middle.
        SteadyRandom::Install(0, 0.5f);
        game.Tap("START");
        Ref<PetFrenzyIconView> ball;
        game.Until("the first ball", [&] {
            for (const auto& icon : field->GetComponentsInChildren<PetFrenzyIconView>()) {
                if (icon->InPlay) ball = icon;
            }
            return bool(ball);
        });
        game.Frames(1);
        const float y = ball->GetNode()->AnchoredPosition().Y;
        if (height / 2 - kRadius < kTop) {
            EXPECT_LE(y, height / 2 - kRadius);
            EXPECT_GT(y, height / 2 - kRadius - 50);
        } else {
            EXPECT_GT(y, kTop);
            EXPECT_LT(y, kTop + 50);
        }
        World::Provide<Random>(std::make_shared<Random>(1));
        frenzy->ClosePage();
        ExpectItCloses(page);
    }
}

}  // namespace
}  // namespace Zorvala::MiniGameTesting
