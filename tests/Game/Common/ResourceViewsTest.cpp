#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Views/PetBaseStarView.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

using ResourceViewsTest = GameTest;

std::string TextOf(const Ref<Component>& view, const char* part) {
    return view->GetNode()->Find(part)->GetComponent<Text>()->Value();
}

TEST_F(ResourceViewsTest, QuantitiesAreShortenedAndNeverOverflow) {
    const auto icon = Instantiate<ZorvalaResourceIconView>("Widget/ResourceIconView", MainCanvas()->GetNode());
    const std::pair<int64_t, std::string> cases[] = {
        {0, ""}, {1, "1"}, {99'999, "99,999"}, {100'000, "100k"}, {5'000'000'000, "5b"}};
    for (const auto& [quantity, text] : cases) {
        icon->SetUi(InstanceResourceFactory::Create(ResourceType::Item, static_cast<int>(ItemType::Gold), quantity));
        EXPECT_EQ(TextOf(icon, "quantity"), text);
    }
}

TEST_F(ResourceViewsTest, StarsAreNumberedFromSixAndNoneFlyForZero) {
    const auto stars = Instantiate<PetBaseStarView>("Widget/PetBaseStarView", MainCanvas()->GetNode());
    for (const int count : {5, 6, 0}) {
        stars->SetStars(count);
        EXPECT_EQ(stars->GetNode()->Find("numbered")->IsActive(), count == 6);
    }
    const Task<> flight = stars->BurstToHud(1, -1);
    ASSERT_TRUE(flight.IsDone());
    flight.Result();
}

TEST_F(ResourceViewsTest, ARestartedCountdownEndsOnceAndNeverGoesBelowZero) {
    const auto timer = Instantiate<SimpleTimerView>("Widget/SimpleTimerView", MainCanvas()->GetNode());
    int ends = 0;
    timer->EndCallbackEvt.Add([&] { ++ends; });

    timer->StartTimer(2);
    timer->StartTimer(0);
    game.Seconds(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(TextOf(timer, "label"), "00s");
}

}  // namespace

}  // namespace Zorvala
