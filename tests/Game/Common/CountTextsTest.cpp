/*
 * Checks which counts are shown with a thousands separator and which without. The first test
 * builds single views from XML, gives them a large number and reads the node called "label"; the
 * second opens real pages and looks for the text on screen. Values that come from the player's
 * holdings are staged in the backend before the view or page that shows them is set up. Each
 * number has at least four digits, since smaller ones look the same in both formats.
 */
#include "Backend/Staging.h"
#include "Base/Format.h"
#include "Dev/Holdings.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Views/InstanceItemView.h"
#include "Game/Common/Views/PetNameView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Achievement/AchievementView.h"
#include "Game/Modules/Lottery/PageLotteryResult.h"
#include "Schema/Tables/DPet.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

constexpr int kCrankThousandTimes = 1023;

// Builds each row's pet at its highest level and returns the first with a power of at least 1000,
// whatever the tables hold. Null means that no pet gets that far, so callers have to check.
Ref<InstancePet> PetOfFourDigitPower() {
    for (const DPet* row : DPet::All()) {
        Ref<InstancePet> pet = InstanceResourceFactory::CreatePet(row->IPetId(), SUserPet{.Level = row->IMaxLevel()});
        if (pet->GetCombatPower() >= 1000) return pet;
    }
    return nullptr;
}

/// Large counts are written as each view's own format says: most without a thousands separator, a few with one.
class CountTextsTest : public GameTest {
protected:
    // Looks on the root node only, so the view has to be the outermost tag of the layout.
    template <class T>
    Ref<T> Make(const char* layout) {
        return World::Get<Layouts>().InstantiateText(layout, MainCanvas()->GetNode())->GetComponent<T>();
    }
    // Expects a node named "label" that carries a Text; there is no check for a missing one.
    static std::string Label(const Ref<Component>& view) {
        return view->GetNode()->Find("label")->GetComponent<Text>()->Value();
    }
};

TEST_F(CountTextsTest, ViewsGroupOnlyTheDigitsThatTheirFormatGroups) {
    const Ref<InstancePet> strong = PetOfFourDigitPower();
    ASSERT_TRUE(strong);
    const int power = strong->GetCombatPower();
    const auto panel = Make<PetInfoView>(R"(<PetInfoView combatPowerLabel="#label"><Label id="label"/></PetInfoView>)");
    // This SetUi is a task and has to finish before the label is read; the name view's SetUi is a
    // plain call.
    game.Await(panel->SetUi(strong));
    EXPECT_EQ(Label(panel), " CP " + std::to_string(power));
    const auto name = Make<PetNameView>(R"(<PetNameView nameLabel="#name" combatPowerLabel="#label">
                                             <Label id="name"/><Label id="label"/></PetNameView>)");
    name->SetUi(strong);
    // A power of 1234 would read 1,234 here but 1234 in the panel above.
    EXPECT_EQ(Label(name), Format(" CP {0:N0}", power));

    const auto bar = Make<ProgressBar>(R"(<Bar/>)");
    bar->SetProgress(1500, 20000);
    // The bar's snippet declares no label, so the node found here is the one the Bar tag brings
    // along.
    EXPECT_EQ(Label(bar), "1500/20000");

    Stage(game, [](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::Gold, 123456); });
    const auto gold = Make<InstanceItemView>(R"(<InstanceItemView itemType="Gold" label="#label"><Label id="label"/>
                                                </InstanceItemView>)");
    gold->Init(&ZorvalaResourceManager::Instance());
    EXPECT_EQ(Label(gold), "123456");

    const auto quest = Make<AchievementView>(R"(<AchievementView progressLabel="#label"><Label id="label"/>
                                                </AchievementView>)");
    game.Await(quest->SetUi(MakeRef<InstanceAchievement>(kCrankThousandTimes, SUserQuest{.P = 1200})));
    // A progress of 1200 is shown as no more than the target of 1000.
    EXPECT_EQ(Label(quest), "1000/1000");
}

TEST_F(CountTextsTest, PagesGroupOnlyTheDigitsThatTheirFormatGroups) {
    Stage(game, [](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::VipPoint, 1300); });
    game.Tap("vip");
    game.WaitForPage("PageVipLevel");
    EXPECT_TRUE(game.Sees("1300/2500"));
    game.Tap("close");
    // The page has to be gone before the next one opens, so that the texts found below belong to
    // the lottery result.
    game.WaitUntilGone("PageVipLevel");

    const SLotteryResult result{.Lottery = SLottery{.LotteryId = 11, .TotalGold = 1240000},
                                .WinningNumber = "4827",
                                .Winners = {{620000, 1, 620000}}};
    PageOpening::OpenSimpleZorvalaPage<PageLotteryResult>(result, PageLayer::Overlay);
    game.WaitForPage("PageLotteryResult");
    EXPECT_TRUE(game.Sees("1240000"));
    // Both formats appear on the same page: the total is plain and the winner's amount is grouped.
    EXPECT_TRUE(game.Sees("620,000"));
}

}  // namespace
}  // namespace Zorvala
