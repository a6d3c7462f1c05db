#include "Game/Modules/Battle/Roulette/BattleRouletteView.h"

#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/Wheel/PieChartView.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItem.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItemGroup.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class BattleRouletteViewTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _canvas = World::Get<Layouts>().InstantiateText("<Canvas><BattleWheel/></Canvas>");
        _wheel = _canvas->GetComponentInChildren<BattleRouletteView>();
        // As the battle fills it: the items repeat round the wheel's 32 slices in their order.
        const RouletteItemList items =
            InstanceRouletteItemGroup::CreateDefendRouletteItemGroup(Rarity::Normal)->Items();
        for (size_t i = 0; i < 32; ++i)
            _options.emplace_back(MakeRef<RouletteOption>())->InstanceRouletteItem = items[i % 5];
        _wheel->SetEvenlySpacedModels(_options);
        game.Frames(1);
    }

    void TearDown() override {
        _options.clear();
        _wheel = nullptr;
        _canvas->Destroy();
        _canvas = nullptr;
        GameTest::TearDown();
    }

    std::vector<Ref<BattleRouletteItemView>> Captions() const {
        std::vector<Ref<BattleRouletteItemView>> shown = _wheel->SpawnedList();
        std::erase_if(shown, [](const auto& each) { return !each->IsActive(); });
        return shown;
    }

    Ref<Node> _canvas;
    Ref<BattleRouletteView> _wheel;
    RouletteOptionList _options;
};

TEST_F(BattleRouletteViewTest, EachItemTakesOneWideSliceOfItsShareWithOnePictureAndCaption) {
    const Ref<PieChartView> arcs = _wheel->GetNode()->GetComponentInChildren<PieChartView>();
    ASSERT_EQ(arcs->Models().size(), 5u);
    for (size_t item = 0; item < 5; ++item) {
        // 32 slices for 5 items: the first two items have 7, the others 6.
        EXPECT_FLOAT_EQ(arcs->Models()[item]->Degree, (item < 2 ? 7 : 6) * 11.25f) << item;
        std::vector<float> starts;
        for (size_t i = item; i < 32; i += 5) starts.push_back(_wheel->GetModelByData(_options[i])->Start);
        EXPECT_FLOAT_EQ(std::ranges::max(starts) - std::ranges::min(starts), (starts.size() - 1) * 11.25f) << item;
    }
    EXPECT_EQ(Captions().size(), 5u);

    // Wherever a slice is in its item's arc, the pointer over it finds that slice.
    for (const size_t slice : {0, 6, 13, 31}) {
        _wheel->SetToIndex(static_cast<int>(slice));
        EXPECT_EQ(_wheel->Data().at(_wheel->GetCurrentIndex()), _options[slice]) << slice;
    }
}

TEST_F(BattleRouletteViewTest, TheCaptionsReadUprightWhereverTheWheelStands) {
    for (const float rotation : {0.f, 100.f, 185.f, 290.f}) {
        _wheel->SetToRotation(rotation);
        game.Frames(1);
        for (const auto& caption : Captions()) {
            const Ref<Node> label = caption->GetNode()->GetComponentInChildren<Text>()->GetNode();
            const float turned = std::remainder(
                _wheel->GetNode()->Rotation() + caption->GetNode()->Rotation() + label->Rotation(), 360.f);
            EXPECT_NEAR(turned, 0, 0.01f) << rotation;
        }
    }
}

TEST_F(BattleRouletteViewTest, TwoSkillsOnOneWheelAreEachCalledByName) {
    const RouletteItemList defence = InstanceRouletteItemGroup::CreateDefendRouletteItemGroup(Rarity::Normal)->Items();
    const RouletteItemList items{defence[0], MakeRef<InstanceRouletteItem>(InstanceRouletteItem::kSkillItemId, 1, 101),
                                 MakeRef<InstanceRouletteItem>(InstanceRouletteItem::kSkillItemId, 1, 201),
                                 MakeRef<InstanceRouletteItem>(InstanceRouletteItem::kSkillItemId, 1, 999)};
    RouletteOptionList options;
    for (const auto& item : items) options.emplace_back(MakeRef<RouletteOption>())->InstanceRouletteItem = item;
    _wheel->SetEvenlySpacedModels(options);
    game.Frames(1);

    std::vector<std::string> captions;
    for (const auto& caption : Captions())
        captions.push_back(caption->GetNode()->GetComponentInChildren<Text>()->Value());
    std::ranges::sort(captions);
    // A skill that the table does not know keeps the plain word.
    EXPECT_EQ(captions, (std::vector<std::string>{"+0%", "Ember Toss", "Skill", "Wildfire"}));
}

}  // namespace
}  // namespace Zorvala
