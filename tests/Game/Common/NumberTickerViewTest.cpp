/*
 * Lets a number run up on a label over time and checks the value shown along the way, the final
 * text and the bar tied to it. The fixture opens one label with the ticker on it and a bar beside
 * it, and each test begins with the ticker as the layout made it.
 */
#include "Game/Common/Ui/NumberTickerView.h"

#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Support/TouchTest.h"

namespace Zorvala {
namespace {

class NumberTickerViewTest : public TouchTest {
protected:
    NumberTickerViewTest() {
        Open(
            R"(<Label id="count"><With.NumberTickerView bar="#bar" minStarProgressOffset="0.2"/></Label><Bar id="bar"/>)");
        _ticker = Get<NumberTickerView>("count");
    }

    Ref<NumberTickerView> _ticker;
};

TEST_F(NumberTickerViewTest, CountsAddUpAndANewValueCancelsThem) {
    _ticker->SetCount(1000);
    _ticker->AddCount(100, 1);
    _ticker->AddCount(100, 1, "/9");
    Seconds(0.5f);
    // Both additions run side by side: halfway through, each has given about 50. The tolerance
    // allows for the length of a frame.
    EXPECT_NEAR(_ticker->DisplayCount(), 1100, 4);
    Seconds(0.6f);
    EXPECT_EQ(Get<Text>("count")->Value(), "1,200/9");

    _ticker->AddCount(5000, 2);
    Seconds(0.5f);
    _ticker->SetCount(7, 1);
    // Longer than either count would need, so a cancelled addition that was still running would
    // show in the result.
    Seconds(3);
    EXPECT_EQ(_ticker->DisplayCount(), 7);
}

TEST_F(NumberTickerViewTest, ACountSlowerThanOneASecondEnds) {
    // At 0.4 a second a frame adds far less than one, so the fractions have to add up or the wait
    // would not end.
    Await(_ticker->AddCountAsync(2, 5));
    EXPECT_EQ(_ticker->DisplayCount(), 2);
}

TEST_F(NumberTickerViewTest, TheBarStartsAtItsOffsetAndSurvivesACapOfZero) {
    // The bar fills from 0.2 upwards: 5 of 10 gives 0.2 + 0.8 * 0.5 = 0.6. A cap of 0 must not be
    // divided by and leaves the offset.
    for (const auto& [cap, fill] : {std::pair{10, 0.6f}, std::pair{0, 0.2f}}) {
        _ticker->CapGetter = [limit = cap] { return limit; };
        _ticker->SetCount(5);
        EXPECT_FLOAT_EQ(Get<ProgressBar>("bar")->Value(), fill);
    }
}

}  // namespace
}  // namespace Zorvala
