/*
 * Drives the raid list and the raid detail page through a running game, with the server's clock
 * set to a chosen day and the tokens staged beforehand. The clock is set before a page is opened
 * or an entry is tried, because what is expected depends on the weekday. 3 March 2025 is a Monday
 * and 4 March a Tuesday, so the first raid, open on Monday, Thursday and Saturday, is open on one
 * date and closed on the other.
 */
#include "Backend/Staging.h"
#include "Base/Format.h"
#include "Dev/Holdings.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceRaid.h"
#include "Game/Data/Manager/ItemInventory.h"
#include "Game/Modules/Raid/PageRaidDetail.h"
#include "Game/Modules/Raid/PageRaidSelection.h"
#include "Game/Modules/Raid/RaidListView.h"
#include "Game/Modules/Raid/RaidManager.h"
#include "Game/Server/DateTimeManager.h"
#include "Platform/System/System.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using RaidPagesTest = GameTest;

// The text may sit on the named node or below it. Find's result is used unchecked, so the name has
// to exist under the given node.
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
    // Monday is among the first raid's days, so its line carries no colour; the second raid's days
    // leave Monday out, so they are wrapped in red.
    EXPECT_EQ(TextOf(list->GetItemViewIfVisible(0)->GetNode(), "days"), "Opened on: \nMon, Thu, Sat.");
    EXPECT_EQ(TextOf(list->GetItemViewIfVisible(1)->GetNode(), "days"),
              "Opened on: \n<color=red>Tue, Fri, Sun</color>.");
}

TEST_F(RaidPagesTest, TheDaysAreNamedAsTheDevicesCultureNamesThem) {
    // The seven names run from Sunday, so the first raid's Monday, Thursday and Saturday pick
    // places 1, 4 and 6: lun, jue and sáb.
    World::Get<System>().SetAbbreviatedDayNames({"dom", "lun", "mar", "mié", "jue", "vie", "sáb"});
    DateTimeManager::Instance().SetServerTimestamp(DateTime(2025, 3, 4));
    PageManager::Instance().OpenPage<PageRaidSelection>(PageLayer::Dialogue);
    const Ref<Node> page = game.WaitForPage<PageRaidSelection>()->GetNode();
    game.Settle();

    const auto list = page->Find("list")->GetComponent<RaidListView>();
    EXPECT_EQ(TextOf(list->GetItemViewIfVisible(0)->GetNode(), "days"),
              "Opened on: \n<color=red>lun, jue, sáb</color>.");
    EXPECT_EQ(TextOf(page, "day"), "Current day: Tuesday") << "the day of the page stays English";
}

TEST_F(RaidPagesTest, AnEntryChecksTheDayAndTheTokenSpendsNothingAndRemembersTheLevel) {
    // With one token of each kind, a spent one would show as 0 in the counts below.
    Stage(game, [](Backend::Play& play) {
        Backend::Staging::SetItem(play, ItemType::RaidStandardToken, 1);
        Backend::Staging::SetItem(play, ItemType::RaidPremiumToken, 1);
    });
    const Ref<InstanceRaid> raid = RaidManager::Instance().GetAll().front();  // Open on Monday, Thursday and Saturday.
    const auto held = [](ItemType token) { return ItemInventory::Instance().GetResourceByTypeId(token)->Quantity(); };

    DateTimeManager::Instance().SetServerTimestamp(DateTime(2025, 3, 3));
    ASSERT_TRUE(raid->IsOpen());
    // The last argument chooses the token: true enters with the standard one, which is bound to
    // the raid's days, false with the premium one.
    EXPECT_TRUE(RaidManager::Instance().ApiStartRaidBattle(raid, 3, true).IsSuccess());
    EXPECT_EQ(held(ItemType::RaidStandardToken), 1);
    EXPECT_EQ(raid->LastAttemptedLevel(), 3);

    DateTimeManager::Instance().SetServerTimestamp(DateTime(2025, 3, 4));
    // Level 1 differs from the 3 remembered before, so a refusal that stored its level would be
    // noticed.
    EXPECT_FALSE(RaidManager::Instance().ApiStartRaidBattle(raid, 1, true).IsSuccess());
    game.WaitForText("Unable to enter with standard token today");
    game.Tap("Okay");
    EXPECT_EQ(raid->LastAttemptedLevel(), 3) << "a refused entry leaves the level";
    EXPECT_TRUE(RaidManager::Instance().ApiStartRaidBattle(raid, 1, false).IsSuccess()) << "premium on any day";
    EXPECT_EQ(held(ItemType::RaidPremiumToken), 1);
    EXPECT_EQ(raid->LastAttemptedLevel(), 1);
}

TEST_F(RaidPagesTest, TheDetailCountsTheStandardTokensAgainstTheirCapAndLocksTheStandardEntryOnAClosedDay) {
    Stage(game, [](Backend::Play& play) {
        Backend::Staging::SetItem(play, ItemType::RaidStandardToken, 2);
        Backend::Staging::SetItem(play, ItemType::RaidPremiumToken, 0);
    });
    const Ref<InstanceRaid> raid = RaidManager::Instance().GetAll().front();  // Open on Monday, Thursday and Saturday.
    const int cap = ItemInventory::Instance().GetResourceLimitCap(ItemType::RaidStandardToken);
    for (const bool open : {true, false}) {
        // The open round falls on Monday the 3rd, the closed one on Tuesday the 4th.
        DateTimeManager::Instance().SetServerTimestamp(DateTime(2025, 3, open ? 3 : 4));
        PageRaidDetail::Open(raid);
        const Ref<Node> page = game.WaitForPage<PageRaidDetail>()->GetNode();
        game.Settle();

        EXPECT_EQ(TextOf(page, "standardTokens"), Format("2/{0}", cap)) << open;
        EXPECT_EQ(TextOf(page, "premiumTokens"), "") << open << ": none held";
        EXPECT_EQ(TextOf(page, "title"), "Raid") << open;
        // A closed day swaps the cost for the closed mark, while the button itself stays enabled
        // on both days.
        EXPECT_EQ(page->Find("closed")->IsActive(), !open);
        EXPECT_EQ(page->Find("standardCost")->IsActive(), open);
        EXPECT_FALSE(page->Find("standard")->GetComponent<ZorvalaButton>()->IsDisabled()) << open;
        game.Tap("close");
        // The next round opens the same page again, so the old one has to be gone before the new
        // one is waited for.
        game.WaitUntilGone("PageRaidDetail");
    }
}

}  // namespace
}  // namespace Zorvala
