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

}  // namespace
}  // namespace Zorvala
