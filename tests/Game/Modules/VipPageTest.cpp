#include "Engine/Ui/Text.h"
#include "Game/Core/PageManager.h"
#include "Game/Modules/IAP/PageVipLevel.h"
#include "Game/Modules/IAP/VipLevelInfoView.h"
#include "Schema/Tables/DVipLevel.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class VipPageTest : public GameTest {};

// The first level, where every new player stands, has no bonuses of its own.
TEST_F(VipPageTest, ALevelWithoutBonusesSaysWhyItsBonusPanelIsEmpty) {
    const DVipLevel* first = DVipLevel::GetEntityByKeyVipLevel(0);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->SVipBonuses().empty());

    PageManager::Instance().OpenPage<PageVipLevel>(PageLayer::Dialogue);
    const Ref<Node> page = game.WaitForPage("PageVipLevel")->PageObject();
    const Ref<Node> note = page->Find("none");
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->IsActiveInHierarchy()) << "the seasoned account's level has bonuses";

    page->GetComponentInChildren<VipLevelInfoView>()->SetUi(*first);
    EXPECT_TRUE(note->IsActiveInHierarchy());
}

// The page fills its panel and its list before it starts to come in: its first frame already shows the level.
TEST_F(VipPageTest, ThePanelIsFilledInTheFrameThePageBeginsToComeIn) {
    const auto words = [](const Ref<Node>& node) {
        std::string all;
        for (const auto& text : node->GetComponentsInChildren<Text>(true)) all += text->Value() + "|";
        return all;
    };
    PageManager::Instance().OpenPage<PageVipLevel>(PageLayer::Dialogue);
    Ref<Node> points;
    game.Until(
        "the points to show",
        [&] {
            const auto page = PageManager::Find<PageVipLevel>();
            points = page ? page->GetNode()->Find("points") : nullptr;
            return points && !words(points).starts_with("|");
        },
        5);
    const Ref<Node> info = PageManager::Find<PageVipLevel>()->GetNode()->Find("info");
    const std::string first = words(info);
    game.WaitForPage("PageVipLevel");
    game.Settle();
    EXPECT_EQ(first, words(info));
}

}  // namespace
}  // namespace Zorvala
