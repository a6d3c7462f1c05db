/*
 * Checks a wheel of letters: where its slices lie, which slice a rotation points at, and where
 * spins come to rest. Angles are in degrees, and a slice that starts at 90 is drawn with rotation
 * -90, while turning the wheel by 90 brings it to the pointer. The fixture builds one wheel from
 * layout text and gives it four equal slices, which tests may replace before they ask for indices.
 * Spins run on simulated time, so a test has to let seconds pass before it reads the result.
 */
#include "Game/Common/Ui/Wheel/SpinWheelView.h"

#include "Engine/Ui/Image.h"
#include "Support/DisplayTest.h"

namespace Zorvala {
namespace {

// Gives the template a concrete class that can be registered by name and used as a tag in the
// layout.
class LetterWheel : public SpinWheelView<char, SpinWheelModel<char>, Image> {};

class SpinWheelViewTest : public DisplayTest {
protected:
    // Four slices share three colours, so the list starts over: 'd', at index 3, is red again.
    SpinWheelViewTest() { _wheel->SetEvenlySpacedModels({'a', 'b', 'c', 'd'}, {kRed, kBlue, kBlue}); }

    static Ref<LetterWheel> Build() {
        Component::Register<LetterWheel>("LetterWheel");
        return Show(R"(
            <Wheel>
              <LetterWheel comp="#item" pieChartView="#slices"><WheelSlices id="slices"/><Image id="item"/></LetterWheel>
            </Wheel>)")
            ->GetComponentInChildren<LetterWheel>();
    }

    static constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};
    // Built before the constructor's body runs, which already needs the wheel.
    Ref<LetterWheel> _wheel = Build();
};

TEST_F(SpinWheelViewTest, LaysSlicesOutClockwise) {
    const auto pie = _wheel->GetPieView(_wheel->GetModelByData('d'))->GetNode();
    // Each slice spans 90 degrees, so 'd' starts at 3 * 90 = 270 and fills a quarter. The item of
    // 'b' sits in the middle of its slice, at 90 + 45 = 135.
    EXPECT_EQ(pie->Rotation(), -270);
    EXPECT_EQ(pie->GetComponentInChildren<Image>()->FillAmount(), 0.25f);
    EXPECT_EQ(pie->GetComponentInChildren<Image>()->Color(), kRed);
    EXPECT_EQ(_wheel->GetCompByData('b')->GetNode()->Rotation(), -135);
    EXPECT_FALSE(_wheel->GetCompByData('z'));
    // Rotations are brought into one turn first: -270 is the same as 90 and hits 'b', while 360 is
    // 0 and hits 'a'.
    for (const auto& [rotation, index] : {std::pair{-270, 1}, {360, 0}, {90, 1}, {359, 3}}) {
        EXPECT_EQ(_wheel->GetIndexByRotation(rotation), index) << rotation;
    }

    _wheel->SetEvenlySpacedModels({'a'});
    EXPECT_EQ(_wheel->GetIndexByRotation(200), 0);
    _wheel->SetEvenlySpacedModels({});
    EXPECT_EQ(_wheel->GetCurrentIndex(), -1);
}

TEST_F(SpinWheelViewTest, UnevenSlicesCatchThePointerButAnEmptyOneNever) {
    std::vector<Ref<SpinWheelModel<char>>> slices;
    // The slices cover 0 to 30, nothing, 30 to 330 and 330 to 360. At exactly 30 both 'b' and 'c'
    // start, and the pointer must take 'c', as 'b' has no width.
    for (const auto& [letter, degree] : {std::pair{'a', 30.f}, {'b', 0.f}, {'c', 300.f}, {'d', 30.f}})
        slices.push_back(MakeRef<SpinWheelModel<char>>(letter, degree, kRed));
    _wheel->SetModels(slices);
    EXPECT_EQ(slices[3]->Start, 330);
    for (const auto& [rotation, index] : {std::pair{10, 0}, {30, 2}, {350, 3}}) {
        EXPECT_EQ(_wheel->GetIndexByRotation(rotation), index) << rotation;
    }
}

TEST_F(SpinWheelViewTest, SpinsTheRequestedWayOntoTheSlice) {
    // The middle of slice 2 is 225, and each end is that plus or minus whole turns: 225 + 6 * 360
    // = 2385, 225 - 6 * 360 = -1935, 225 - 360 = -135 and 225 + 360 = 585. Slice 0 has its middle
    // at 45, so the fake spin ends at 45 + 360 = 405.
    const std::tuple<float, int, SpinOptions, float> cases[] = {
        {0, 2, {}, 2385},
        {0, 2, {.Clockwise = true}, -1935},
        {100, 2, {.AdditionalSpin = 0, .Clockwise = true}, -135},
        {300, 2, {.AdditionalSpin = 0}, 585},
        {10, 0, {.AdditionalSpin = 0, .FakeSpin = true}, 405},
    };
    for (const auto& [from, index, options, end] : cases) {
        _wheel->SetToRotation(from);
        EXPECT_EQ(_wheel->SpinToIndex(index, options), end);
        Seconds(6);
        EXPECT_EQ(_wheel->GetNode()->Rotation(), end);
        EXPECT_EQ(_wheel->GetCurrentIndex(), index);
    }
}

TEST_F(SpinWheelViewTest, OnlyTheLastSpinCallsBack) {
    std::string landed;
    // The spin to 'c' replaces the one to 'a' after a second, so 'a' is not reported. No slice
    // carries 'z', and asking for it must leave the spin to 'c' running.
    for (const char letter : {'a', 'c', 'z'}) {
        _wheel->SpinTo(letter, {.LockToMiddle = false, .Callback = [&, letter] { landed += letter; }});
        Seconds(1);
    }
    Seconds(6);
    EXPECT_EQ(landed, "c");
    EXPECT_EQ(_wheel->GetCurrentIndex(), 2);
}

TEST_F(SpinWheelViewTest, AReusedSliceIsShiftedOutOnlyOnce) {
    const auto chart =
        Show(R"(<PieChartView><PieView pie="#pie" shiftOutPosition="10"><Image id="pie"/></PieView></PieChartView>)")
            ->GetComponentInChildren<PieChartView>();
    const PieModels slices{MakeRef<PieModel>(180, kRed), MakeRef<PieModel>(180, kBlue)};
    chart->SetModels(slices);
    chart->SetModels(slices);
    // The second half covers 180 to 360, so its middle points left at 270 and the shift of 10
    // gives X = -10. Shifting again on the second SetModels would give -20.
    EXPECT_NEAR(chart->GetComp(slices[1])->GetNode()->AnchoredPosition().X, -10, 0.01);
}

}  // namespace
}  // namespace Zorvala
