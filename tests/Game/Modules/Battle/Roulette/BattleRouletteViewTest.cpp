/*
 * Fills the battle wheel with 32 options and checks the geometry, picture and index of each slice,
 * then the blinking of a single slice. The wheel comes from a small layout text, so no battle is
 * needed. Fill builds the options, hands them to the wheel and lets a frame pass; the tests then
 * use the same option objects as keys to find a slice's model and view.
 */
#include "Game/Modules/Battle/Roulette/BattleRouletteView.h"

#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Image.h"
#include "Game/Common/Ui/Wheel/PieChartView.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItem.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

// 11.25 degrees, one of 32 equal slices.
constexpr float kSlice = 360.f / 32;

class BattleRouletteViewTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _canvas = World::Get<Layouts>().InstantiateText("<Canvas><BattleWheel/></Canvas>");
        _wheel = _canvas->GetComponentInChildren<BattleRouletteView>();
    }

    void TearDown() override {
        // The wheel lives beneath the canvas, so its reference goes first; the canvas was made by
        // this fixture and has to be destroyed by it.
        _wheel = nullptr;
        _canvas->Destroy();
        _canvas = nullptr;
        GameTest::TearDown();
    }

    /// As the battle fills it: the items repeat round the wheel's 32 slices in their order.
    RouletteOptionList Fill(size_t items) {
        // Attack, defend, evade, skill, disabled and a guard that adds nothing.
        const int itemIds[] = {
            10030, 20030, 30030, InstanceRouletteItem::kSkillItemId, InstanceRouletteItem::kDisabledItemId, 0};
        // The number of items must lie between 1 and 6: more would read past the ids above, and 0
        // would divide by zero in the remainder below.
        RouletteOptionList options;
        for (size_t i = 0; i < 32; ++i) {
            // Each slice gets an option of its own even where the item is shared, because views
            // and models are looked up by option. With 3 items, slices 1, 4 and 7 are three
            // options with one item.
            const auto& option = options.emplace_back(MakeRef<RouletteOption>());
            option->InstanceRouletteItem =
                i < items ? MakeRef<InstanceRouletteItem>(itemIds[i], 1) : options[i % items]->InstanceRouletteItem;
        }
        _wheel->SetEvenlySpacedModels(options);
        game.Frames(1);
        return options;
    }

    Ref<Node> _canvas;
    Ref<BattleRouletteView> _wheel;
};

TEST_F(BattleRouletteViewTest, EverySliceIsAsWideAsTheOthersWithItsOwnItemsPicture) {
    const Ref<PieChartView> pies = _wheel->GetNode()->GetComponentInChildren<PieChartView>();
    // Of these counts only 2 divides 32, so the others also cover a wheel whose last round of
    // items is cut short.
    for (const size_t items : {2, 3, 5, 6}) {
        const RouletteOptionList options = Fill(items);
        ASSERT_EQ(pies->Models().size(), 32u) << items;
        for (size_t k = 0; k < 32; ++k) {
            const auto model = _wheel->GetModelByData(options[k]);
            EXPECT_FLOAT_EQ(model->Start, k * kSlice) << items << " items, slice " << k;
            EXPECT_FLOAT_EQ(model->Degree, kSlice) << items << " items, slice " << k;
            EXPECT_FLOAT_EQ(pies->Models()[k]->Start, k * kSlice) << items << " items, slice " << k;

            const Ref<BattleRouletteItemView> view = _wheel->GetCompByData(options[k]);
            ASSERT_TRUE(view->IsActive());
            // A view is turned back by the middle of its slice, -5.625 degrees for slice 0. The
            // remainder treats whole turns as equal, so 354.375 would pass as well.
            EXPECT_FLOAT_EQ(std::remainder(view->GetNode()->Rotation() + (k + 0.5f) * kSlice, 360.f), 0) << k;
            const Ref<Sprite>& icon = view->GetNode()->GetComponentInChildren<Image>()->Sprite();
            ASSERT_TRUE(icon) << items << " items, slice " << k;
            EXPECT_EQ(icon->Address, options[k]->InstanceRouletteItem->IconAddress()) << items << " items, slice " << k;

            _wheel->SetToIndex(static_cast<int>(k));
            // The wheel stops with the slice's middle at the mark, not its edge: 5.625 for slice 0
            // and 16.875 for slice 1. Reading the index back must give the same slice.
            EXPECT_FLOAT_EQ(_wheel->CurrentRotation(), (k + 0.5f) * kSlice);
            EXPECT_EQ(_wheel->GetCurrentIndex(), static_cast<int>(k)) << items << " items";
        }
    }
}

TEST_F(BattleRouletteViewTest, ABlinkHidesThePictureOfItsOwnSliceOnlyAndEndsWithItShown) {
    const RouletteOptionList options = Fill(3);
    // The argument true lets the search find an image that the blink has made inactive.
    const auto iconOf = [&](size_t slice) {
        return _wheel->GetCompByData(options[slice])->GetNode()->GetComponentInChildren<Image>(true);
    };
    // With 3 items, slices 7 and 4 both hold item 1, so hiding pictures by item instead of by
    // slice would show up in slice 4.
    const Task<> blink = _wheel->Blink(options[7]);
    game.Frames(1);
    EXPECT_FALSE(iconOf(7)->IsActive());
    EXPECT_TRUE(iconOf(4)->IsActive()) << "another slice of the same item";
    // Brackets the length of the blink: still running after 1.25 seconds and a frame, over a tenth
    // of a second later.
    game.Seconds(1.25f);
    EXPECT_FALSE(blink.IsDone());
    game.Seconds(0.1f);
    EXPECT_TRUE(blink.IsDone());
    // The blink must not end in its hidden phase, or the slice would be left without a picture.
    EXPECT_TRUE(iconOf(7)->IsActive());
}

}  // namespace
}  // namespace Zorvala
