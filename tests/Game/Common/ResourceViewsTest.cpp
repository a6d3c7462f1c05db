/*
 * Checks the small views for resources: the icon with its quantity, cap, stars and tile, the star
 * row and the stars that fly from it, and the countdown. Each test creates its view beneath the
 * main canvas, drives it through several values in a row and reads the active nodes and labels.
 * Flights and countdowns need time to pass in `game`, while labels are read straight after the
 * call that sets them.
 */
#include "Engine/Layout/Layouts.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Views/PetBaseStarView.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ItemInventory.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

using ResourceViewsTest = GameTest;

std::string TextOf(const Ref<Component>& view, const char* part) {
    return view->GetNode()->Find(part)->GetComponent<Text>()->Value();
}

TEST_F(ResourceViewsTest, QuantitiesAreShortenedAndNeverOverflow) {
    const auto icon = Instantiate<ZorvalaResourceIconView>("Widget/ResourceIconView", MainCanvas()->GetNode());
    // Zero leaves the label empty. Up to 99,999 the number is written out with separators, and
    // from 100,000 on it gets a suffix. Five billion does not fit into 32 bits, so the quantity
    // has to stay 64 bits wide all the way to the label.
    const std::pair<int64_t, std::string> cases[] = {
        {0, ""}, {1, "1"}, {99'999, "99,999"}, {100'000, "100k"}, {5'000'000'000, "5b"}};
    for (const auto& [quantity, text] : cases) {
        icon->SetUi(InstanceResourceFactory::Create(ResourceType::Item, static_cast<int>(ItemType::Gold), quantity));
        EXPECT_EQ(TextOf(icon, "quantity"), text);
    }
}

TEST_F(ResourceViewsTest, AnIconShowsTheCapOfItemsAloneAndStarsOfPetsAndCatchers) {
    const auto icon = Instantiate<ZorvalaResourceIconView>("Widget/ResourceIconView", MainCanvas()->GetNode());
    // Tells a hidden star view (-1) from one that is shown with no star lit (0).
    const auto singleStarsShown = [&] {
        if (!icon->BaseStarView()->IsActive()) return -1;
        const auto& stars = icon->BaseStarView()->GetNode()->Find("single")->Children();
        return static_cast<int>(std::ranges::count_if(stars, [](const Ref<Node>& star) { return star->IsActive(); }));
    };
    // Lets one frame pass before it reads the sprite, so a tile that changes a frame after the
    // icon was set is still read correctly.
    const auto ball = [&] {
        game.Frames(1);
        return icon->GetNode()->Find("tile")->GetComponent<Image>()->Sprite()->Address;
    };
    const auto token = static_cast<int>(ItemType::GachaponToken);
    const auto gold = static_cast<int>(ItemType::Gold);
    // The cap comes from the inventory, so the expected text follows the data. Gold has a cap of 0
    // and reads "40/0".
    const std::string tokenCap = "40/" + std::to_string(ItemInventory::Instance().GetResourceLimitCap(token));
    const auto pet = InstanceResourceFactory::CreatePet(101);
    // The layout's balls by rarity; items have none, and take the first.
    const std::string petBall = "tile_" + std::to_string(static_cast<int>(pet->Rarity()));
    const struct {
        ResourceType Type;
        int TypeId;
        int64_t Quantity;
        std::string Text;
        int Stars;  // -1: the star view is hidden
        std::string Ball;
    } cases[] = {{ResourceType::Item, token, 40, tokenCap, -1, "tile_2"},
                 {ResourceType::Item, gold, 40, "40/0", -1, "tile_2"},
                 {ResourceType::Pet, 101, 1, "1", pet->BaseStar(), petBall},
                 {ResourceType::PetCatcher, 3, 5, "5", 3, "tile_3"},
                 {ResourceType::Avatar, 1, 1, "", -1, "tile_2"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Text);
        // The last argument asks for the cap: without it the gold in the test above reads "1",
        // with it "40/0". Pets and catchers show their plain quantity even so.
        icon->SetUi(InstanceResourceFactory::Create(each.Type, each.TypeId, each.Quantity), true);
        EXPECT_EQ(TextOf(icon, "quantity"), each.Text);
        EXPECT_EQ(singleStarsShown(), each.Stars);
        EXPECT_EQ(ball(), each.Ball);
    }
}

TEST_F(ResourceViewsTest, StarsAreNumberedFromSixAndNoneFlyForZero) {
    const auto stars = Instantiate<PetBaseStarView>("Widget/PetBaseStarView", MainCanvas()->GetNode());
    // Zero comes after six, so the numbered star has to be switched off again and not just stay
    // off. It also leaves the view without stars for the flight below.
    for (const int count : {5, 6, 0}) {
        stars->SetStars(count);
        EXPECT_EQ(stars->GetNode()->Find("numbered")->IsActive(), count == 6);
    }
    const Task<> flight = stars->BurstToHud(1, -1);
    ASSERT_TRUE(flight.IsDone());
    flight.Result();
}

TEST_F(ResourceViewsTest, EachStarIsReadWhenItsFlightStarts) {
    const auto stars = Instantiate<PetBaseStarView>("Widget/PetBaseStarView", MainCanvas()->GetNode());
    stars->SetStars(2);
    const Ref<ParticleEmitter>& prototype = MainCanvas()->CollectResourceView->BurstVfx;
    // A reference to the live list of children, which grows as bursts are added. The copy below
    // keeps the state before, so whatever is not in it must be a new burst.
    const auto& siblings = prototype->GetNode()->Parent()->Children();
    const std::vector<Ref<Node>> before = siblings;
    const auto bursts = [&] {
        std::vector<Vec3> positions;
        for (const Ref<Node>& node : siblings) {
            if (std::ranges::find(before, node) == before.end()) positions.push_back(node->WorldPosition());
        }
        return positions;
    };
    const Ref<Node> second = stars->GetNode()->Find("single")->Children().at(1);

    stars->BurstToHud(1, -1).Forget();
    // The first star has already left when the view moves by 100, and the second has not. Had both
    // positions been read at the start, the second burst would stand where its star used to be.
    stars->GetNode()->SetLocalPosition(stars->GetNode()->LocalPosition() + Vec3{100, 0, 0});
    game.Seconds(0.1f);
    const std::vector<Vec3> flown = bursts();
    ASSERT_EQ(flown.size(), 2u);
    EXPECT_NEAR(flown[1].X, second->WorldPosition().X, 0.01f) << "the second star leaves from where it stands then";
    // Gives the flights time to end before the test does.
    game.Seconds(2);
}

TEST_F(ResourceViewsTest, ARestartedCountdownEndsOnceAndNeverGoesBelowZero) {
    const auto timer = Instantiate<SimpleTimerView>("Widget/SimpleTimerView", MainCanvas()->GetNode());
    int ends = 0;
    timer->EndCallbackEvt.Add([&] { ++ends; });

    timer->StartTimer(2);
    // The second start replaces the first countdown without reporting an end for it. The two
    // seconds waited further down go past the time when the first one would have ended, so a timer
    // left running would raise the count to 2.
    timer->StartTimer(0);
    EXPECT_EQ(TextOf(timer, "label"), "00s");
    game.Seconds(0.9f);
    EXPECT_EQ(ends, 0);
    // Its one tick ends it a second in; the label stays at zero rather than reading "-01s".
    game.Seconds(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TextOf(timer, "label"), "00s");
    game.Seconds(2);
    EXPECT_EQ(ends, 1);

    // A second in the past is a count of -1, which for the timer beneath means no end at all.
    timer->StartTimer(-1);
    game.Seconds(1.1f);
    EXPECT_EQ(ends, 2);
}

}  // namespace

}  // namespace Zorvala
