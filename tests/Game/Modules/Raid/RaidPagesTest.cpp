#include "Engine/Ui/Text.h"
#include "Game/Core/PageManager.h"
#include "Game/Modules/Raid/PageRaidSelection.h"
#include "Game/Modules/Raid/RaidListView.h"
#include "Game/Server/DateTimeManager.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using RaidPagesTest = GameTest;

std::string TextOf(const Ref<Node>& within, std::string_view name) {
    return within->Find(name)->GetComponentInChildren<Text>()->Value();
}

TEST_F(RaidPagesTest, TheListNamesTodayAndEachRaidsDaysMarkedRedOnTheDaysItIsClosed) {
    DateTimeManager::Instance().SetServerTimestamp(DateTime(2025, 3, 3));
    PageManager::Instance().OpenPage<PageRaidSelection>(PageLayer::Dialogue);
    const Ref<Node> page = game.WaitForPage<PageRaidSelection>()->GetNode();
    game.Settle();

    EXPECT_EQ(TextOf(page, "day"), "Current day: Monday");
    EXPECT_EQ(TextOf(page, "reset"), "Day reset in xxxx");
    const auto list = page->Find("list")->GetComponent<RaidListView>();
    EXPECT_EQ(TextOf(list->GetItemViewIfVisible(0)->GetNode(), "days"), "Opened on: \nMon, Thu, Sat.");
    EXPECT_EQ(TextOf(list->GetItemViewIfVisible(1)->GetNode(), "days"),
              "Opened on: \n<color=red>Tue, Fri, Sun</color>.");
}

}  // namespace
}  // namespace Zorvala
